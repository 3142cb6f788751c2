#include "app/message_boxes.h"

#include <utility>

#include "app/windows/message_box_window.h"

namespace tarvolin::app {

namespace {

// Every call gets a box of its own, so a box opened by a tick while another is up is a second box.
class FreshBoxes final : public MsgBoxPresenter {
public:
    int Show(std::wstring_view prompt, int flags, std::wstring_view caption, forms::Form* owner) override {
        ForMsgx box;
        return box.dwMessageBox(prompt, flags, caption, owner);
    }
};

FreshBoxes g_freshBoxes;
MsgBoxPresenter* g_current = &g_freshBoxes;

} // namespace

MsgBoxPresenter& CurrentMsgBoxPresenter() {
    return *g_current;
}

MsgBoxPresenter* SetMsgBoxPresenter(MsgBoxPresenter* presenter) {
    return std::exchange(g_current, presenter ? presenter : &g_freshBoxes);
}

int ModMain::ShowMsgBox(std::wstring_view prompt, int flags, std::wstring_view caption, forms::Form* owner) {
    return CurrentMsgBoxPresenter().Show(prompt, flags, caption, owner);
}

} // namespace tarvolin::app
