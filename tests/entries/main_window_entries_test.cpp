/*
 * Clicks the create and delete buttons of an open main window inside the test process and checks
 * what each click leaves behind. A test adds entries to ras, has the window list them into its
 * combos, types its input and clicks. The results are read from boxes.shown for messages, started
 * for the command lines launched, and the controls themselves. Since ras is filled after the
 * window opened, the listing call has to come between adding an entry and clicking.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/entries/phonebook_entries.h"
#include "controls/button/skin_button.h"
#include "forms/intrinsic/combo_box.h"
#include "forms/intrinsic/text_box.h"
#include "tests/support/main_window_rig.h"

namespace tarvolin::test {

using namespace app;
namespace {

using Strings = std::vector<std::wstring>;

// The main window's new-connection tab, clicked as a user clicks it, over the in-process service.
class MainWindowEntries : public MainWindowRig {
protected:
    void SetUp() override {
        MainWindowRig::SetUp();
        OpenOverThePhoneBook({L"本地连接"});
    }

    forms::ComboBox& Combo(const wchar_t* name) { return Main().Get<forms::ComboBox>(name); }
    forms::TextBox& Text(const wchar_t* name) { return Main().Get<forms::TextBox>(name); }
    controls::SkinButton& Button(const wchar_t* name) { return Main().Get<controls::SkinButton>(name); }
    Strings Items(const wchar_t* combo) {
        Strings items;
        for (int i = 0; i < Combo(combo).ListCount(); ++i)
            items.push_back(Combo(combo).List(i));
        return items;
    }
    Strings Prompts() const {
        Strings prompts;
        for (const auto& box : boxes.shown)
            prompts.push_back(box.prompt);
        return prompts;
    }
};

// Creating has to reach beyond its own tab: the new name is selected in both combos, and the
// account typed in the boxes ending in 2 turns up in those ending in 1 and in the saved setting.
TEST_F(MainWindowEntries, CreatingFillsBothListsNamesTheEntryAndEnablesTheDeleteButtons) {
    ras.AddEntry(L"旧连接");
    Main().ListPhonebookEntries(Combo(L"ComName1"));
    Main().ListPhonebookEntries(Combo(L"ComName2"));
    Combo(L"ComName2").SetText(L"新 宽带");
    Text(L"TextUserName2").SetText(L"user@isp");
    Text(L"TextPassWord2").SetText(L"123456");

    Click(Button(L"ComCreat"));

    EXPECT_EQ(Prompts(), Strings{L"建立宽带连接完成!"});
    // Stops the test here when no box was shown, because the lines below index the first one.
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown[0].caption, L"提示");
    EXPECT_EQ(boxes.shown[0].flags, 0);
    EXPECT_EQ(boxes.shown[0].owner, &Main());
    for (const wchar_t* combo : {L"ComName1", L"ComName2"}) {
        // The parentheses keep the comma inside the braces from splitting the macro's arguments.
        EXPECT_EQ(Items(combo), (Strings{L"旧连接", L"新 宽带"}));
        EXPECT_EQ(Combo(combo).Text(), L"新 宽带");
    }
    EXPECT_EQ(Text(L"TextUserName1").Text(), L"user@isp");
    EXPECT_EQ(Text(L"TextPassWord1").Text(), L"123456");
    EXPECT_EQ(forms::GetSetting(L"Tarvolin", L"Data", L"UserName", L""), L"user@isp");
    EXPECT_TRUE(Button(L"ComDelete").Enabled());
    EXPECT_TRUE(Button(L"ComDelAll").Enabled());
}

TEST_F(MainWindowEntries, DeleteAllOnAnEmptyPhoneBookStartsNothingAndDisablesTheButtons) {
    ras.AddEntry(L"宽带连接");
    Main().ListPhonebookEntries(Combo(L"ComName2"));
    ASSERT_TRUE(Button(L"ComDelAll").Enabled());
    // Emptied only after the listing, so the buttons are still enabled and the combo still holds a
    // name the phone book has lost.
    ras.line.state.entries.clear();

    Click(Button(L"ComDelAll"));

    EXPECT_TRUE(started.empty());
    EXPECT_EQ(Prompts(), Strings{L"本机所有上网连接已删除!  "});
    // The name stays in the box; the emptied phone book shows in the disabled buttons instead.
    EXPECT_EQ(Combo(L"ComName2").Text(), L"宽带连接");
    EXPECT_FALSE(Button(L"ComDelete").Enabled());
    EXPECT_FALSE(Button(L"ComDelAll").Enabled());
}

TEST_F(MainWindowEntries, DeleteTakesTheNameFromTheNewConnectionTab) {
    ras.AddEntry(L"宽带连接");
    Main().ListPhonebookEntries(Combo(L"ComName2"));
    Combo(L"ComName2").SetText(L"宽带连接");

    Click(Button(L"ComDelete"));

    // The quotes keep a name with spaces together as one argument.
    EXPECT_EQ(started, Strings{L"rasphone -r \"宽带连接\""});
    EXPECT_EQ(Prompts(), Strings{L"当前选择连接已删除!  "});
}

TEST_F(MainWindowEntries, DeleteOfANameThatIsNoEntryIsToldOverTheMainWindowAndKeepsTheTypedName) {
    ras.AddEntry(L"宽带连接");
    Main().ListPhonebookEntries(Combo(L"ComName2"));
    Combo(L"ComName2").SetText(L"记事本");

    Click(Button(L"ComDelete"));

    EXPECT_TRUE(started.empty());
    // An ASSERT, as it also guarantees the box that the next lines index.
    ASSERT_EQ(Prompts(), Strings{L"当前选择连接不存在,未删除任何连接!"});
    EXPECT_EQ(boxes.shown[0].caption, L"提示");
    EXPECT_EQ(boxes.shown[0].flags, 0);
    EXPECT_EQ(boxes.shown[0].owner, &Main());
    EXPECT_EQ(Combo(L"ComName2").Text(), L"记事本");
    EXPECT_EQ(Items(L"ComName2"), Strings{L"宽带连接"});
}

} // namespace
} // namespace tarvolin::test
