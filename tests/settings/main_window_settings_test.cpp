#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>

#include "app/settings/account_password.h"
#include "app/settings/autorun.h"
#include "forms/intrinsic/check_box.h"
#include "forms/intrinsic/text_box.h"
#include "platform/system_code_page.h"
#include "tests/support/main_window_rig.h"

namespace tarvolin::test {

using namespace app;
namespace {

class MainWindowSettings : public MainWindowRig {
protected:
    static forms::CheckBox& Box(const ForMain& main, const wchar_t* name) { return main.Get<forms::CheckBox>(name); }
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
                box.SetSelection(0, 0);
                elsewhere.SetFocus();
                if (byClick) {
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

} // namespace
} // namespace tarvolin::test
