#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <utility>

#include "forms/control.h"
#include "forms/form.h"

namespace tarvolin::forms {

// A loaded form to put controls on. It stays hidden: under Xvfb without a window manager, destroying
// a window that was shown waits two seconds.
class ControlsTest : public ::testing::Test {
protected:
    ControlsTest() {
        form.SetBorderStyle(BorderStyle::None);
        form.Move(0, 0, 9000, 6000);
        form.Load();
    }
    ~ControlsTest() override {
        if (form.Loaded()) form.Unload();
    }

    template <class T, class... Args>
    T& AddIn(ControlContainer* container, const wchar_t* name, const TwipsRect& rect, Args&&... args) {
        auto control = std::make_unique<T>(std::forward<Args>(args)...);
        control->SetRect(rect);
        return static_cast<T&>(form.AddControl(std::move(control), name, -1, container));
    }
    template <class T, class... Args> T& Add(const wchar_t* name, const TwipsRect& rect, Args&&... args) {
        return AddIn<T>(nullptr, name, rect, std::forward<Args>(args)...);
    }

    Form form{L"ControlsTest"};
};

// Runs what is queued, and goes on running messages until the time has passed.
inline void PumpMessages(DWORD milliseconds = 0) {
    const DWORD start = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (milliseconds) MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    } while (GetTickCount() - start < milliseconds);
}

} // namespace tarvolin::forms
