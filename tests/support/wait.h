#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "forms/key_routing.h"

namespace tarvolin::test {

// Long enough for a loaded machine; a wait that holds returns as soon as its condition does.
inline constexpr DWORD kLongDeadline = 30000; // ms

// Runs the thread's messages until done() holds; false when the deadline passed first.
inline bool PumpUntil(const std::function<bool()>& done, DWORD deadline = kLongDeadline) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            forms::DispatchQueued(msg);
        if (done()) return true;
        if (GetTickCount() - start >= deadline) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Ticks counted as they come, and a wait for more of them.
class TickCount {
public:
    int Ticks() const { return ticks_; }
    // Runs messages until n more ticks have come.
    bool PumpTicks(int n, DWORD deadline = kLongDeadline) {
        const int until = ticks_ + n;
        return PumpUntil([&] { return ticks_ >= until; }, deadline);
    }

protected:
    int ticks_ = 0;
};

// A thread timer of the test's own, counting its ticks: what a check that something does NOT happen
// waits on, so that it runs only once timers of the same or a longer period have had their turns.
class TickCounter : public TickCount {
public:
    explicit TickCounter(UINT milliseconds) : id_(SetTimer(nullptr, 0, milliseconds, &TickCounter::Fire)) {
        Counters()[id_] = this;
    }
    ~TickCounter() {
        KillTimer(nullptr, id_);
        Counters().erase(id_);
    }
    TickCounter(const TickCounter&) = delete;
    TickCounter& operator=(const TickCounter&) = delete;

private:
    static std::map<UINT_PTR, TickCounter*>& Counters() {
        static std::map<UINT_PTR, TickCounter*> counters;
        return counters;
    }
    static void CALLBACK Fire(HWND, UINT, UINT_PTR id, DWORD) {
        if (const auto found = Counters().find(id); found != Counters().end()) ++found->second->ticks_;
    }

    UINT_PTR id_;
};

// Counts the WM_TIMER messages this thread takes for one window and timer id: the proof that a
// window's own poll has run.
class WindowTimerTicks : public TickCount {
public:
    WindowTimerTicks(HWND window, UINT_PTR id) : window_(window), id_(id) {
        Current() = this;
        hook_ = SetWindowsHookExW(WH_GETMESSAGE, &WindowTimerTicks::Seen, nullptr, GetCurrentThreadId());
    }
    ~WindowTimerTicks() {
        UnhookWindowsHookEx(hook_);
        Current() = nullptr;
    }
    WindowTimerTicks(const WindowTimerTicks&) = delete;
    WindowTimerTicks& operator=(const WindowTimerTicks&) = delete;

private:
    static WindowTimerTicks*& Current() {
        static WindowTimerTicks* current = nullptr;
        return current;
    }
    static LRESULT CALLBACK Seen(int code, WPARAM removed, LPARAM lParam) {
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        WindowTimerTicks* self = Current();
        if (code == HC_ACTION && removed == PM_REMOVE && self && msg->message == WM_TIMER &&
            msg->hwnd == self->window_ && msg->wParam == self->id_)
            ++self->ticks_;
        return CallNextHookEx(nullptr, code, removed, lParam);
    }

    HWND window_;
    UINT_PTR id_;
    HHOOK hook_ = nullptr;
};

// Runs a step on the message loop of whatever modal loop is running (a box, a menu): a thread timer
// that fires once after the delay.
class Later {
public:
    Later(UINT milliseconds, std::function<void()> step) : step_(std::move(step)) {
        Pending().push_back(this);
        id_ = SetTimer(nullptr, 0, milliseconds, &Later::Fire);
    }
    ~Later() {
        KillTimer(nullptr, id_);
        std::erase(Pending(), this);
    }
    Later(const Later&) = delete;
    Later& operator=(const Later&) = delete;
    bool Ran() const { return ran_; }

private:
    static std::vector<Later*>& Pending() {
        static std::vector<Later*> pending;
        return pending;
    }
    static void CALLBACK Fire(HWND, UINT, UINT_PTR id, DWORD) {
        for (Later* later : Pending()) {
            if (later->id_ != id || later->ran_) continue;
            KillTimer(nullptr, id);
            later->ran_ = true;
            later->step_();
            return;
        }
    }

    std::function<void()> step_;
    UINT_PTR id_ = 0;
    bool ran_ = false;
};

} // namespace tarvolin::test
