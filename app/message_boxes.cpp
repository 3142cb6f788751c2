#include "app/message_boxes.h"

#include <memory>
#include <string>
#include <utility>

#include "app/windows/message_box_window.h"
#include "platform/open_when_clear.h"

namespace tarvolin::app {

namespace {

// Every call gets a box of its own, so a box opened by a tick while another is up is a second box.
class FreshBoxes final : public MsgBoxPresenter {
public:
    int Show(std::wstring_view prompt, int flags, std::wstring_view caption, forms::Form* owner) override {
        // beneath a menu or the system's move loop, which end only once this call has returned, the box opens
        // from the next turn of the message loop, over its owner if that is still loaded, and its answer reaches
        // no one
        auto answer = std::make_shared<int>(0);
        platform::OpenWhenClear([answer, prompt = std::wstring(prompt), flags, caption = std::wstring(caption), owner,
                                 ownerAlive = owner ? owner->Token() : forms::AliveToken{}] {
            ForMsgx box;
            *answer = box.dwMessageBox(prompt, flags, caption, ownerAlive ? owner : nullptr);
        });
        return *answer;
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
