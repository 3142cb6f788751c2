#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/common/hook_registry.h"
#include "tests/support/box_closer.h"

namespace tarvolin::test {

using Journal = std::vector<std::string>;

// Test messages: WM_APP + n, written "n" in a journal (nothing for n = 0).
inline constexpr UINT kTestMessage = WM_APP;
inline UINT TestMessage(int n) {
    return WM_APP + static_cast<UINT>(n);
}
std::string Suffix(UINT message);

// A top-level window whose own procedure writes "proc" for each test message and answers 1000 + n.
class TestWindow {
public:
    explicit TestWindow(Journal& journal);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND get() const { return hwnd_; }
    static WNDPROC OwnProcedure();
    WNDPROC CurrentProcedure() const;
    void Destroy();

private:
    HWND hwnd_ = nullptr;
};

// The messages that come with it through the hook, as one journal line: "C-b", "A-a2".
class RecordingOwner : public controls::HookCallback {
public:
    RecordingOwner(std::string name, Journal& journal, controls::HookPolicy policy = controls::kSilentHookPolicy,
                   controls::HookNotice* notice = nullptr);

    void zHook_Proc(bool bBefore, bool& bHandled, LRESULT& lReturn, HWND lng_hWnd, UINT uMsg, WPARAM wParam,
                    LPARAM lParam) override;

    // Runs inside the callback after the journal line.
    std::function<void(bool before, bool& handled, LRESULT& result, UINT message)> action;
    int otherMessages = 0; // calls for messages below WM_APP
    controls::HookRegistry hooks;

private:
    std::string name_;
    Journal& journal_;
};

// The reports of the hook's checks, as "routine|text"; owner types are checked to be the one given.
class FakeNotice : public controls::HookNotice {
public:
    void Notify(std::wstring_view ownerType, std::wstring_view routine, std::wstring_view text) override;
    std::vector<std::wstring> reports;
    std::vector<std::wstring> ownerTypes;
};

// Sends every queued message of this thread to its window.
void Pump();

} // namespace tarvolin::test
