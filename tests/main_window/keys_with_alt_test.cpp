// Space or Enter with Alt, typed through the input queue on each button of each window as the program builds them,
// presses none of them: a key that comes with Alt is the system's (the window menu, menu access), Alt+Shift
// (which switches the input language) with it too.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/windows/hand_entry_window.h"
#include "app/windows/log_window.h"
#include "app/windows/message_box_window.h"
#include "app/windows/tray_menu.h"
#include "controls/button/skin_button.h"
#include "controls/panel/titled_panel.h"
#include "controls/tabstrip/tab_strip_control.h"
#include "forms/intrinsic/check_box.h"
#include "forms/intrinsic/combo_box.h"
#include "tests/support/main_window_rig.h"
#include "tests/support/screen.h"

namespace tarvolin::test {

using namespace app;
namespace {

struct Chord {
    const char* name;
    std::vector<WORD> held;
    WORD key;
};
const Chord kChords[] = {{"Alt+Space", {VK_MENU}, VK_SPACE},
                         {"Alt+Shift+Space", {VK_MENU, VK_SHIFT}, VK_SPACE},
                         {"Shift+Alt+Space", {VK_SHIFT, VK_MENU}, VK_SPACE},
                         {"Alt+Enter", {VK_MENU}, VK_RETURN},
                         {"Alt+Shift+Enter", {VK_MENU, VK_SHIFT}, VK_RETURN}};

bool TypeHeld(const std::vector<WORD>& held, WORD key) {
    return held.size() == 1 ? TypeChord({held[0]}, key) : TypeChord({held[0], held[1]}, key);
}

class AltKeys : public MainWindowRig {
protected:
    static void SetUpTestSuite() {
        MainWindowRig::SetUpTestSuite();
        controls::RegisterTitledPanel();
    }

    // Counts every click of every button of the window from now on.
    void Watch(forms::Form& window) {
        for (forms::Control* control : window.Controls())
            if (auto* button = dynamic_cast<controls::SkinButton*>(control))
                button->Click.Connect([this, button] { clicked.push_back(button->Caption()); });
    }

    // Each chord on the button with the focus, in the window in front: no click, and the window stays.
    void AltKeysOn(forms::Form& window, controls::SkinButton& button) {
        for (const Chord& chord : kChords) {
            SCOPED_TRACE(std::string(button.Name().begin(), button.Name().end()) + " " + chord.name);
            SetForegroundWindow(window.hWnd());
            button.SetFocus();
            ASSERT_TRUE(
                PumpUntil([&] { return GetForegroundWindow() == window.hWnd() && GetFocus() == button.hWnd(); }));
            ASSERT_TRUE(TypeHeld(chord.held, chord.key));
            EXPECT_TRUE(clicked.empty()) << std::string(clicked.front().begin(), clicked.front().end());
            EXPECT_TRUE(window.Loaded());
            clicked.clear();
        }
    }

    std::vector<std::wstring> clicked;
};

TEST_F(AltKeys, OnTheMainWindowsButtons) {
    ForMain& main = Open();
    main.Show();
    Watch(main);
    controls::TabStrip& strip = main.Get<controls::TabStripControl>(L"TabStrip1").Strip();
    main.Get<forms::CheckBox>(L"Check1").SetValue(1); // "应用" takes clicks once a power action is chosen
    clicked.clear();
    const auto button = [&](const wchar_t* name) -> controls::SkinButton& {
        return main.Get<controls::SkinButton>(name);
    };
    struct OnPage {
        long page;
        const wchar_t* name;
    };
    const OnPage buttons[] = {{0, L"ComTimeData"}, {0, L"ComConnect"}, {1, L"ComCreat"}, {1, L"ComDelete"},
                              {1, L"ComDelAll"},   {2, L"cmdTime"},    {4, L"ComExit"}};
    ras.AddEntry(L"宽带连接");
    main.ListPhonebookEntries(main.Get<forms::ComboBox>(L"ComName2")); // enables both delete buttons
    for (const OnPage& b : buttons) {
        strip.SetActiveTab(b.page);
        ASSERT_TRUE(button(b.name).Enabled()) << std::string(b.name, b.name + wcslen(b.name));
        AltKeysOn(main, button(b.name));
    }
    EXPECT_TRUE(ras.dialRecords.empty());
    EXPECT_TRUE(main.Visible());

    // "断开" is enabled while a connection is up
    ras.Connect(L"宽带连接", 60000);
    strip.SetActiveTab(0);
    ASSERT_TRUE(PumpUntil([&] { return button(L"ComBreak").Enabled(); }));
    AltKeysOn(main, button(L"ComBreak"));
    EXPECT_TRUE(ras.CallsOf("RasHangUpA").empty());
}

TEST_F(AltKeys, OnTheLogWindowsAndTheHandEntrysButtons) {
    ForMain& main = Open();
    main.Show();
    main.Menu().MenuTime.Click.Raise();
    ForName& log = main.LogWindow();
    ASSERT_TRUE(log.Visible());
    Watch(log);
    for (const wchar_t* name : {L"cmdSearch", L"cmdAdd", L"cmdDel", L"cmdExit"})
        AltKeysOn(log, log.Get<controls::SkinButton>(name));
    EXPECT_FALSE(log.AddWindow().Loaded()) << "nothing opened the hand entry";

    log.cmdAdd_Click();
    ForAdds& entry = log.AddWindow();
    ASSERT_TRUE(entry.Visible());
    Watch(entry);
    for (const wchar_t* name : {L"SkinButton1", L"SkinButton2"})
        AltKeysOn(entry, entry.Get<controls::SkinButton>(name));
}

TEST_F(AltKeys, OnTheMessageBoxsButtons) {
    ForMsgx box;
    bool ran = false;
    Later inside(10, [&] {
        Watch(box);
        for (int i = 0; i < 3; ++i)
            AltKeysOn(box, box.Get<controls::SkinButton>(L"cmdButton", i));
        ran = true;
        TypeKey(VK_ESCAPE); // the box ends at the press, before its release is taken
    });
    box.dwMessageBox(L"按键", 4, L"提示");
    EXPECT_TRUE(ran);
    EXPECT_TRUE(clicked.empty());
}

} // namespace
} // namespace tarvolin::test
