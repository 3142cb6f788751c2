/*
 * Opens the main window on preset settings and checks how its boxes behave: start with Windows,
 * re-dial and the account fields. The rig records startup values and message boxes, so a test
 * first saves settings or sets a failure, then calls Open, which acts on them at once. Check boxes
 * are changed through SetValue, which runs the same handling as a click. The last two tests need
 * the real focus and screen, because selection and overlap can't be seen from saved settings.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/settings/account_password.h"
#include "app/settings/autorun.h"
#include "forms/intrinsic/check_box.h"
#include "forms/intrinsic/combo_box.h"
#include "forms/intrinsic/text_box.h"
#include "platform/system_code_page.h"
#include "tests/support/main_window_rig.h"
#include "tests/support/screen.h"
#include "tests/support/wait.h"

namespace tarvolin::test {

using namespace app;
namespace {

class MainWindowSettings : public MainWindowRig {
protected:
    static forms::CheckBox& Box(const ForMain& main, const wchar_t* name) { return main.Get<forms::CheckBox>(name); }
    // A key never saved reads as none, which tells it apart from a saved 0.
    static std::wstring Saved(const wchar_t* key) { return forms::GetSetting(L"Tarvolin", L"Other", key, L"none"); }

    const std::string command = platform::ToSystemCodePage(Autorun::StartupCommand());
};

TEST_F(MainWindowSettings, EachStartWithTheBoxTickedWritesTheStartUpValueAnew) {
    forms::SaveSetting(L"Tarvolin", L"Other", L"AutoStart", L"1");
    startup.values["Tarvolin"] = "\"D:\\moved\\Tarvolin.exe\""; // where the program was at an earlier start
    ForMain& main = Open();
    EXPECT_EQ(Box(main, L"CheckAuto").Value(), 1);
    EXPECT_EQ(startup.values, (std::map<std::string, std::string>{{"Tarvolin", command}}));
    EXPECT_EQ(Saved(L"AutoStart"), L"1");
    EXPECT_TRUE(boxes.shown.empty());

    Box(main, L"CheckAuto").SetValue(0); // as the user's click does
    EXPECT_TRUE(startup.values.empty());
    EXPECT_EQ(Saved(L"AutoStart"), L"0");
    Box(main, L"CheckLan").SetValue(1);
    EXPECT_EQ(Saved(L"AutoLan"), L"1");
}

TEST_F(MainWindowSettings, AnUntickedBoxAtStartTouchesNothing) {
    ForMain& main = Open();
    EXPECT_EQ(Box(main, L"CheckAuto").Value(), 0);
    EXPECT_TRUE(startup.calls.empty());
    EXPECT_EQ(Saved(L"AutoStart"), L"none");
}

TEST_F(MainWindowSettings, AStartWithoutTheRightToWriteSaysSoAndUnticksTheBox) {
    forms::SaveSetting(L"Tarvolin", L"Other", L"AutoStart", L"1");
    startup.failWith = ERROR_ACCESS_DENIED;
    ForMain& main = Open();
    EXPECT_EQ(Box(main, L"CheckAuto").Value(), 0);
    EXPECT_EQ(Saved(L"AutoStart"), L"0");
    // One message: the box is unticked by code while calls still fail, and that must not bring a
    // second one.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, AutoRunFailureText(true, ERROR_ACCESS_DENIED));
    EXPECT_EQ(boxes.shown[0].flags, 0);
    EXPECT_EQ(boxes.shown[0].caption, L"提示");
    EXPECT_EQ(boxes.shown[0].owner, &main);
}

TEST_F(MainWindowSettings, TheRedialBoxTicksOnlyAfterTheFirstConnection) {
    ras.AddEntry(L"宽带连接");
    forms::SaveSetting(L"Tarvolin", L"Data", L"UserName", L"user@isp");
    SaveAccountPassword(L"123456");
    ForMain& main = Open();
    forms::CheckBox& redial = Box(main, L"CheckOnLan");
    EXPECT_EQ(redial.Value(), 0);

    // Counts a second of drop first, so the zero expected below shows that the attempt to tick
    // clears the count, even when it is refused.
    main.Online().CountDropSecond();
    redial.SetValue(1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, L"软件自身如果没有连接过,此功能将无效!主要是为保证断线后能正常连接.");
    EXPECT_EQ(boxes.shown[0].caption, L"提示");
    EXPECT_EQ(boxes.shown[0].owner, &main);
    EXPECT_EQ(redial.Value(), 0);
    EXPECT_EQ(main.Online().DropSeconds(), 0);

    main.ComConnect_Click();
    ASSERT_TRUE(main.Online().HasDialled());
    main.Online().CountDropSecond();
    redial.SetValue(1);
    // Still the one message from the refused tick; now that HasDialled is true, the tick is
    // accepted.
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(redial.Value(), 1);
    EXPECT_EQ(main.Online().DropSeconds(), 0);
    EXPECT_EQ(Saved(L"AutoLan"), L"none"); // nothing of the re-dial is saved
}

TEST_F(MainWindowSettings, TheAccountBoxesSelectTheirWholeTextWhenTheFocusArrives) {
    forms::SaveSetting(L"Tarvolin", L"Data", L"UserName", L"user@isp");
    SaveAccountPassword(L"123456");
    ForMain& main = Open();
    main.Show();
    forms::CheckBox& elsewhere = Box(main, L"CheckAuto");
    for (const wchar_t* name : {L"TextUserName1", L"TextPassWord1", L"TextUserName2", L"TextPassWord2"}) {
        forms::TextBox& box = main.Get<forms::TextBox>(name);
        for (const std::wstring text : {L"", L"user@isp"}) {
            box.SetText(text);
            for (bool byClick : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << name << " \"" << platform::ToSystemCodePage(text) << "\" click " << byClick);
                // Each pass starts with nothing selected and the focus elsewhere, so a full
                // selection must come from the focus arriving.
                box.SetSelection(0, 0);
                elsewhere.SetFocus();
                if (byClick) {
                    // By itself a click puts the caret where it lands and drops the selection, so
                    // the whole text has to be selected even after the button is up. Sent to the
                    // window directly, it needs no real mouse.
                    SendMessageW(box.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 5));
                    SendMessageW(box.hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(2, 5));
                } else {
                    box.SetFocus();
                }
                EXPECT_EQ(GetFocus(), box.hWnd());
                EXPECT_EQ(box.SelStart(), 0);
                EXPECT_EQ(box.SelLength(), static_cast<int>(text.size()));
            }
        }
    }
}

// What the screen shows inside a box (its frame and drop button left out): none of the check box's back
// colour, and the dark ink of the box's text across its middle.
bool ShowsItsOwnFace(HWND box) {
    RECT inside;
    GetWindowRect(box, &inside);
    // Negative amounts shrink the rectangle by 3 pixels on each side. A box 100 by 21 becomes 94
    // by 15, then 77 wide without the 17 for the button.
    InflateRect(&inside, -3, -3);
    inside.right -= 17;
    const int width = inside.right - inside.left, middle = (inside.bottom - inside.top) / 2;
    const std::vector<COLORREF> pixels = tarvolin::test::ScreenPixels(inside);
    bool ink = false;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const COLORREF pixel = pixels[i];
        if (pixel == 0xF4F4F4) return false;
        const bool dark = GetRValue(pixel) < 0x80 && GetGValue(pixel) < 0x80 && GetBValue(pixel) < 0x80;
        // The pixels lie row by row, so index / width is the row. At 77 by 15 the middle is 7:
        // index 600 is in row 7, and rows 4 to 10 count as the middle.
        if (dark && std::abs(static_cast<int>(i) / width - middle) <= 3) ink = true;
    }
    return ink;
}

TEST_F(MainWindowSettings, TheRedialCountAndIntervalLieAboveTheirCheckBox) {
    ForMain& main = Open();
    main.Show();
    SetForegroundWindow(main.hWnd());
    controls::TabStrip& strip = main.Get<controls::TabStripControl>(L"TabStrip1").Strip();
    forms::CheckBox& redial = Box(main, L"CheckOnLan");
    const HWND count = main.Get<forms::ComboBox>(L"CComNums").hWnd();
    const HWND interval = main.Get<forms::ComboBox>(L"CComTime").hWnd();
    for (const char* when : {"first shown", "shown again"}) {
        SCOPED_TRACE(when);
        strip.SetActiveTab(0);
        strip.SetActiveTab(3);
        Box(main, L"CheckAuto").SetFocus();  // neither box drawn as focused
        // Painting happens when messages are handled, so the look is polled, not checked once.
        EXPECT_TRUE(tarvolin::test::PumpUntil([&] { return ShowsItsOwnFace(count) && ShowsItsOwnFace(interval); }));

        tarvolin::test::ClickAt(tarvolin::test::CentreOf(count));
        // This combo box has an edit child that takes the focus, while the interval's holds the
        // focus itself; hence the two different checks.
        EXPECT_TRUE(tarvolin::test::PumpUntil([&] { return IsChild(count, GetFocus()) != FALSE; })) << "the count's edit";
        tarvolin::test::ClickAt(tarvolin::test::CentreOf(interval));
        EXPECT_TRUE(tarvolin::test::PumpUntil([&] { return SendMessageW(interval, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
        EXPECT_EQ(GetFocus(), interval);
        SendMessageW(interval, CB_SHOWDROPDOWN, FALSE, 0);
        // A click that had reached the check box underneath would have ticked it or brought its
        // message.
        EXPECT_EQ(redial.Value(), 0);
        EXPECT_TRUE(boxes.shown.empty());
    }
}

} // namespace
} // namespace tarvolin::test
