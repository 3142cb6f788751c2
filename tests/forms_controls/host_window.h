#pragma once

#include <windows.h>

namespace tarvolin::test {

// A plain top-level window that hands its children's notices back to them, as every container does.
// It stays hidden: under Xvfb without a window manager, destroying a shown window waits two seconds.
class HostWindow {
public:
    HostWindow();
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;
    HWND hwnd() const { return hwnd_; }

private:
    HWND hwnd_ = nullptr;
};

// Runs what is queued; with a wait, keeps running messages until it has passed.
void PumpMessages(DWORD milliseconds = 0);

} // namespace tarvolin::test
