#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/button/skin_button.h"
#include "controls/frame/skin_frame.h"
#include "controls/tabstrip/tab_strip_control.h"
#include "forms/form.h"
#include "forms/intrinsic/intrinsic_kinds.h"
#include "forms/settings.h"
#include "tests/support/wait.h"

namespace tarvolin::test {

// The control kinds of the dialer's windows, and settings that every test starts and ends without.
class DialerWindows : public testing::Test {
protected:
    static void SetUpTestSuite() {
        forms::RegisterIntrinsicControlKinds();
        controls::RegisterSkinButton();
        controls::RegisterSkinFrame();
        controls::RegisterTabStrip();
    }
    void SetUp() override { ClearSettings(); }
    void TearDown() override {
        for (forms::Form* form : forms::LoadedForms())
            UnloadQuietly(form);
        ClearSettings();
    }
    static void ClearSettings() {
        forms::DeleteSetting(L"Tarvolin", L"Data");
        forms::DeleteSetting(L"Tarvolin", L"Other");
    }

private:
    static void UnloadQuietly(forms::Form* form) {
        // no handler may keep a window of one test for the next
        form->QueryUnload.Clear();
        form->UnloadEvent.Clear();
        form->Unload();
    }
};

// A left click on a button's window, as the mouse gives it.
inline void Click(const controls::SkinButton& button) {
    RECT client;
    GetClientRect(button.hWnd(), &client);
    const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
    SendMessageW(button.hWnd(), WM_MOUSEMOVE, 0, middle);
    SendMessageW(button.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessageW(button.hWnd(), WM_LBUTTONUP, 0, middle);
}

// A left click at the centre of the Close button of a window's frame, as the mouse gives it.
inline void ClickFrameClose(const forms::Form& window) {
    const auto& frame = window.Get<controls::SkinFrame>(L"SkinFrame1");
    const auto& close = frame.CaptionButtons()[0];
    const LPARAM centre = MAKELPARAM(close.Left + close.Width / 2, close.Top + close.Height / 2);
    SendMessageW(frame.hWnd(), WM_MOUSEMOVE, 0, centre);
    SendMessageW(frame.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, centre);
    SendMessageW(frame.hWnd(), WM_LBUTTONUP, 0, centre);
}

// The loaded forms of that name, newest last.
inline std::vector<forms::Form*> LoadedFormsNamed(const std::wstring& name) {
    std::vector<forms::Form*> found;
    for (forms::Form* form : forms::LoadedForms())
        if (form->Name() == name) found.push_back(form);
    return found;
}

} // namespace tarvolin::test
