/*
 * Answers message boxes from inside their own modal loop: a thread timer keeps firing while the
 * box blocks its caller, finds the box by caption and posts OK to it. The timer callbacks are
 * given no pointer to an object, so their state is in globals, and only one BoxCloser and one
 * BoxUpUntil can be in use at a time.
 */
#include "tests/support/box_closer.h"

#include <utility>

#include "platform/message_sink.h"

namespace tarvolin::test {

namespace {

std::wstring boxCaption;
SeenBox boxSeen;

void CALLBACK CloseBox(HWND, UINT, UINT_PTR, DWORD) {
    HWND box = FindWindowW(L"#32770", boxCaption.c_str());
    // Acts once only: a later tick may find the box still closing and would overwrite what was
    // read.
    if (!box || boxSeen.seen) return;
    boxSeen.seen = true;
    wchar_t text[1024] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 1024);
    boxSeen.text = text;
    boxSeen.icon = reinterpret_cast<HICON>(SendDlgItemMessageW(box, 0x440, STM_GETICON, 0, 0));
    HWND cancel = GetDlgItem(box, IDCANCEL);
    boxSeen.cancelButton = cancel && IsWindowVisible(cancel);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

} // namespace

BoxCloser::BoxCloser(std::wstring caption) {
    boxCaption = std::move(caption);
    boxSeen = {};
    timer_ = SetTimer(nullptr, 0, 20, CloseBox);
}

BoxCloser::~BoxCloser() {
    KillTimer(nullptr, timer_);
}

const SeenBox& BoxCloser::seen() const {
    return boxSeen;
}

namespace {

constexpr const wchar_t* kHeldBoxCaption = L"Held box";

struct HeldBox {
    const std::function<bool()>* done = nullptr;
    DWORD start = 0, deadline = 0;
    bool held = false, answered = false;
};
HeldBox held;

void CALLBACK LookInsideTheBox(HWND, UINT, UINT_PTR, DWORD) {
    HWND box = FindWindowW(L"#32770", kHeldBoxCaption);
    if (!box || held.answered) return;
    held.held = (*held.done)();
    // The unsigned difference stays right when the tick count wraps to zero.
    if (!held.held && GetTickCount() - held.start < held.deadline) return;
    held.answered = true;
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

} // namespace

bool BoxUpUntil(const std::function<bool()>& done, DWORD deadline) {
    held = {&done, GetTickCount(), deadline};
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, LookInsideTheBox);
    // Blocks until the box is answered, so done outlives its use through the pointer in held.
    platform::SystemMessageSink().Show(L"A box held up by the test", kHeldBoxCaption, MB_OK);
    KillTimer(nullptr, timer);
    return held.held;
}

} // namespace tarvolin::test
