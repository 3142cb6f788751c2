#include "platform/message_sink.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/dialog_window.h"
#include "platform/handles.h"
#include "platform/keyboard_stand_in.h"
#include "platform/open_boxes.h"
#include "platform/open_when_clear.h"
#include "platform/shown_window.h"

namespace tarvolin::platform {

namespace {

SystemMessageSink g_systemSink;
MessageSink* g_current = &g_systemSink;

// Registers a system box for the length of the call, its window caught as the system makes it: the first
// dialog window made on this thread after the call began. It holds every window of the thread meanwhile.
class SystemBoxScope {
public:
    explicit SystemBoxScope(HWND owner)
        : box_(nullptr, owner), awaitedBefore_(std::exchange(Awaited(), this)),
          hook_(SetWindowsHookExW(WH_CBT, &SystemBoxScope::CatchWindow, nullptr, GetCurrentThreadId())) {
        EnumThreadWindows(GetCurrentThreadId(), &SystemBoxScope::HoldWindow, reinterpret_cast<LPARAM>(&box_));
    }
    ~SystemBoxScope() {
        hook_.reset();
        if (Awaited() == this) Awaited() = awaitedBefore_;
    }
    SystemBoxScope(const SystemBoxScope&) = delete;
    SystemBoxScope& operator=(const SystemBoxScope&) = delete;

private:
    static SystemBoxScope*& Awaited() {
        static SystemBoxScope* awaited = nullptr;
        return awaited;
    }
    static BOOL CALLBACK HoldWindow(HWND window, LPARAM box) {
        reinterpret_cast<OpenBox*>(box)->Hold(window);
        return TRUE;
    }
    static LRESULT CALLBACK CatchWindow(int code, WPARAM wParam, LPARAM lParam) {
        HWND created = reinterpret_cast<HWND>(wParam);
        if (code == HCBT_CREATEWND && Awaited() && IsDialogWindow(created)) {
            SystemBoxScope* scope = std::exchange(Awaited(), Awaited()->awaitedBefore_);
            scope->box_.SetWindow(created);
            scope->hook_.reset(); // caught: the rest of the box's life goes unhooked
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    OpenBox box_;
    SystemBoxScope* awaitedBefore_;
    unique_hhook hook_;
};

int ShowNow(const std::wstring& textZ, const std::wstring& captionZ, UINT flags) {
    // the whole program waits for the box, whichever window is up or hidden, held disabled by it (a task-modal
    // box would enable as it ends what it found enabled, whatever holds it then). It stands over the program's
    // active window in sight, which the dialog manager activates as the box ends (a box of no window leaves the
    // foreground to another program while every window of the program is still held); with none in sight, a
    // window of the program shown meanwhile takes it over (platform::BringForward); the stand-in that held the
    // keyboard for a menu is none of them
    HWND owner = GetActiveWindow();
    if (!IsShown(owner) || IsKeyboardStandIn(owner)) owner = nullptr;
    SystemBoxScope box(owner);
    return MessageBoxW(owner, textZ.c_str(), captionZ.c_str(), flags);
}

} // namespace

int SystemMessageSink::Show(std::wstring_view text, std::wstring_view caption, UINT flags) {
    // beneath a menu or the system's move loop, which end only once this call has returned, the box opens from
    // the next turn of the message loop, and its answer reaches no one
    auto answer = std::make_shared<int>(0);
    OpenWhenClear([answer, textZ = std::wstring(text), captionZ = std::wstring(caption), flags] {
        *answer = ShowNow(textZ, captionZ, flags);
    });
    return *answer;
}

MessageSink& CurrentMessageSink() {
    return *g_current;
}

MessageSink* SetMessageSink(MessageSink* sink) {
    return std::exchange(g_current, sink ? sink : &g_systemSink);
}

} // namespace tarvolin::platform
