#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message_sink.h"

namespace tarvolin::platform {

// The test double: keeps every box it is asked to show and answers as told, optionally running a step
// while "the box is up" (the ticks its message loop runs).
class RecordingMessageSink final : public MessageSink {
public:
    struct Shown {
        std::wstring text;
        std::wstring caption;
        UINT flags;
    };

    int Show(std::wstring_view text, std::wstring_view caption, UINT flags) override {
        shown.push_back({std::wstring(text), std::wstring(caption), flags});
        if (whileShown) whileShown();
        return answer;
    }

    std::vector<Shown> shown;
    int answer = IDOK;
    std::function<void()> whileShown;
};

} // namespace tarvolin::platform
