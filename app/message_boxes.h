#pragma once

// The themed boxes' presenter: ModMain::ShowMsgBox and MsgBoxPresenter.

#include <string_view>

namespace tarvolin::forms {
class Form;
}

namespace tarvolin::app {

// What shows the dialer's themed message boxes: a fresh ForMsgx for each call, or a test's recorder.
class MsgBoxPresenter {
public:
    virtual ~MsgBoxPresenter() = default;
    virtual int Show(std::wstring_view prompt, int flags, std::wstring_view caption, forms::Form* owner) = 0;
};

// The ForMsgx boxes until a test puts another presenter in place.
MsgBoxPresenter& CurrentMsgBoxPresenter();
// nullptr: the ForMsgx boxes again. Answers the presenter it replaces.
MsgBoxPresenter* SetMsgBoxPresenter(MsgBoxPresenter* presenter);

class ScopedMsgBoxPresenter {
public:
    explicit ScopedMsgBoxPresenter(MsgBoxPresenter& presenter) : previous_(SetMsgBoxPresenter(&presenter)) {}
    ~ScopedMsgBoxPresenter() { SetMsgBoxPresenter(previous_); }
    ScopedMsgBoxPresenter(const ScopedMsgBoxPresenter&) = delete;
    ScopedMsgBoxPresenter& operator=(const ScopedMsgBoxPresenter&) = delete;

private:
    MsgBoxPresenter* previous_;
};

namespace ModMain {

// Every message of the dialer: a themed box, modal over the owner (over nothing without one), with the
// button set of flags; answers the code of the button that closed it (Msgx::Result), or 0 when the box opens
// later, once a menu or a drag beneath the caller has ended.
int ShowMsgBox(std::wstring_view prompt, int flags = 0, std::wstring_view caption = {}, forms::Form* owner = nullptr);

} // namespace ModMain
} // namespace tarvolin::app
