/*
 * Gives the hook tests a real window and a recording owner that write into one shared journal, so
 * a test can read the order of calls around the window procedure as a list of strings. The window
 * reaches the journal through its user data and the owner through a reference, so the journal has
 * to outlive both. Reports of the hook's checks are kept apart from it, in the fake notice.
 */
#include "tests/hook/hook_fixture.h"

namespace tarvolin::test {

namespace {

LRESULT CALLBACK TestProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_APP && message < WM_APP + 100) {
        // The messages of window creation arrive before the constructor has stored this pointer,
        // so it may be null.
        if (auto* journal = reinterpret_cast<Journal*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)))
            journal->push_back("proc" + Suffix(message));
        return 1000 + static_cast<LRESULT>(message - WM_APP);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

const wchar_t* TestClass() {
    // The static registers the class on the first call; later windows reuse the atom.
    static const ATOM atom = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = TestProcedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TarvolinHookTest";
        return RegisterClassW(&wc);
    }();
    return MAKEINTATOM(atom);
}

} // namespace

std::string Suffix(UINT message) {
    return message == WM_APP ? "" : std::to_string(message - WM_APP);
}

TestWindow::TestWindow(Journal& journal) {
    hwnd_ = CreateWindowExW(0, TestClass(), L"hook test", WS_POPUP, 100, 100, 200, 150, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&journal));
    ShowWindow(hwnd_, SW_SHOWNOACTIVATE); // Wine waits two seconds to destroy an active window
}

TestWindow::~TestWindow() {
    Destroy();
}

WNDPROC TestWindow::OwnProcedure() {
    return TestProcedure;
}

WNDPROC TestWindow::CurrentProcedure() const {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd_, GWLP_WNDPROC));
}

void TestWindow::Destroy() {
    // A test may have destroyed the window directly, which leaves a stale handle here.
    if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
    hwnd_ = nullptr;
}

RecordingOwner::RecordingOwner(std::string name, Journal& journal, controls::HookPolicy policy,
                               controls::HookNotice* notice)
    : hooks(*this, L"SkinFrame", policy, {}, notice ? *notice : controls::SystemHookNotice()), name_(std::move(name)),
      journal_(journal) {}

void RecordingOwner::zHook_Proc(bool bBefore, bool& bHandled, LRESULT& lReturn, HWND, UINT uMsg, WPARAM, LPARAM) {
    // Smaller numbers would wrap around in Suffix, and the system's own messages would disturb the
    // expected journals.
    if (uMsg < WM_APP) {
        ++otherMessages;
        return;
    }
    journal_.push_back(name_ + (bBefore ? "-b" : "-a") + Suffix(uMsg));
    if (action) action(bBefore, bHandled, lReturn, uMsg);
}

void FakeNotice::Notify(std::wstring_view ownerType, std::wstring_view routine, std::wstring_view text) {
    ownerTypes.emplace_back(ownerType);
    reports.push_back(std::wstring(routine) + L"|" + std::wstring(text));
}

void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

} // namespace tarvolin::test
