#pragma once

// The themed boxes' test double: RecordingMsgBox.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/message_boxes.h"

namespace tarvolin::app {

// The test double of the themed boxes: keeps every call and answers as told, optionally running a
// step while "the box is up" (a nested tick, a check of the windows).
class RecordingMsgBox final : public MsgBoxPresenter {
public:
    struct Shown {
        std::wstring prompt;
        int flags;
        std::wstring caption;
        forms::Form* owner;
    };

    int Show(std::wstring_view prompt, int flags, std::wstring_view caption, forms::Form* owner) override {
        shown.push_back({std::wstring(prompt), flags, std::wstring(caption), owner});
        if (whileShown) whileShown();
        return answer;
    }

    std::vector<Shown> shown;
    int answer = 1;
    std::function<void()> whileShown;
};

} // namespace tarvolin::app
