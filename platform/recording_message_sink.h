#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/message_sink.h"

namespace tarvolin::platform {

// The test double: keeps every box it is asked to show and answers as told.
class RecordingMessageSink final : public MessageSink {
public:
    struct Shown {
        std::wstring text;
        std::wstring caption;
        UINT flags;
    };

    int Show(std::wstring_view text, std::wstring_view caption, UINT flags) override {
        shown.push_back({std::wstring(text), std::wstring(caption), flags});
        return answer;
    }

    std::vector<Shown> shown;
    int answer = IDOK;
};

} // namespace tarvolin::platform
