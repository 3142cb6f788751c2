/*
 * Drives SettingsTab through a fake view and a recorder of start-up values put in place for the
 * test. A click on the fake changes the box and calls the tab's handler, which may set a box again
 * and so run a handler a second time inside the first. The tests then compare the boxes, the
 * messages, the saved settings and the recorded calls. Saved settings outlast a test, so the
 * fixture deletes them before and after each one.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "app/settings/autorun.h"
#include "app/settings/settings_tab.h"
#include "app/settings/settings_view.h"
#include "forms/settings.h"
#include "platform/recording_startup_values.h"
#include "platform/system_code_page.h"

namespace tarvolin::app {
namespace {

using platform::RecordingStartupValues;

// The three boxes as check boxes behave: a new value raises the box's click, also when code sets it.
class FakeSettingsView final : public SettingsView {
public:
    // Filled in by the fixture's SetUp, since the view is built before the tab; a changed box
    // calls through it, so it must be set before any click.
    SettingsTab* tab = nullptr;
    int autoValue = 0, lanValue = 0, onLanValue = 0;
    bool hasDialled = false;
    int dropResets = 0;
    std::vector<std::wstring> messages;
    bool windowStays = true;

    // The user (or the load) gives a box a value.
    void ClickAuto(int value) { SetCheckAutoValue(value); }
    void ClickLan(int value) {
        // An unchanged value raises no click, so a test must start from a different value to reach
        // the handler.
        if (value == lanValue) return;
        lanValue = value;
        tab->CheckLan_Click();
    }
    void ClickOnLan(int value) { SetCheckOnLanValue(value); }

    int CheckAutoValue() override { return autoValue; }
    void SetCheckAutoValue(int value) override {
        if (value == autoValue) return;
        // Stored before the handler runs, so the handler reads the new value and a nested set back
        // to the old one counts as a change.
        autoValue = value;
        tab->CheckAuto_Click();
    }
    int CheckLanValue() override { return lanValue; }
    int CheckOnLanValue() override { return onLanValue; }
    void SetCheckOnLanValue(int value) override {
        if (value == onLanValue) return;
        onLanValue = value;
        tab->CheckOnLan_Click();
    }
    bool HasDialled() override { return hasDialled; }
    void ResetDropSeconds() override { ++dropResets; }
    bool ShowMessage(std::wstring_view text) override {
        messages.emplace_back(text);
        // False plays a window that was unloaded while the message was up.
        return windowStays;
    }
};

class SettingsTabTest : public testing::Test {
protected:
    void SetUp() override {
        view.tab = &tab;
        forms::DeleteSetting(L"Tarvolin", L"Other");
    }
    void TearDown() override { forms::DeleteSetting(L"Tarvolin", L"Other"); }
    static std::wstring Saved(const wchar_t* key) { return forms::GetSetting(L"Tarvolin", L"Other", key, L"none"); }

    // Declaration order is construction order: view must exist before tab, and values before
    // inPlace, which is also destroyed ahead of it.
    FakeSettingsView view;
    SettingsTab tab{view};
    RecordingStartupValues values;
    platform::ScopedStartupValues inPlace{values};
    const std::string command = platform::ToSystemCodePage(Autorun::StartupCommand());
};

TEST_F(SettingsTabTest, CheckAutoSavesItsValueAndWritesOrDeletesTheStartUpValue) {
    view.ClickAuto(1);
    EXPECT_EQ(Saved(L"AutoStart"), L"1");
    EXPECT_EQ(values.values, (std::map<std::string, std::string>{{"Tarvolin", command}}));

    view.ClickAuto(0);
    EXPECT_EQ(Saved(L"AutoStart"), L"0");
    EXPECT_TRUE(values.values.empty());

    // Forgets the write and the delete above, so the check below sees only what the grey click
    // does.
    values.calls.clear();
    view.ClickAuto(2); // grey: saved, nothing more
    EXPECT_EQ(Saved(L"AutoStart"), L"2");
    EXPECT_TRUE(values.calls.empty());
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(SettingsTabTest, ARefusedWriteOrDeleteIsToldAndTheBoxShowsWhatTheMachineDoes) {
    const struct {
        const char* name;
        bool valueThere;
        int clicked;
        int shown;
        std::wstring message;
    } cases[] = {
        {"tick without the right to write", false, 1, 0,
         L"没有写入系统启动项的权限,软件未能设置为跟随系统自动启动!请以管理员身份运行本软件后再设置."},
        {"untick without the right to delete", true, 0, 1,
         L"没有删除系统启动项的权限,软件仍会跟随系统自动启动!请以管理员身份运行本软件后再设置."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        values.values.clear();
        if (c.valueThere) values.values["Tarvolin"] = command;
        // Assigned directly, so no click runs: the box starts opposite to the click, at 0 for the
        // tick and at 1 for the untick.
        view.autoValue = 1 - c.clicked;
        view.messages.clear();
        values.calls.clear();
        values.failWith = ERROR_ACCESS_DENIED;

        // For the tick, 0 becomes 1, the write is refused, the message is shown, the tab puts the
        // box back to 0, and 0 is what stays saved.
        view.ClickAuto(c.clicked);

        EXPECT_EQ(view.autoValue, c.shown);
        EXPECT_EQ(Saved(L"AutoStart"), std::to_wstring(c.shown));
        EXPECT_EQ(view.messages, std::vector<std::wstring>{c.message});
        EXPECT_EQ(values.calls.size(), 1u); // going back does not try the registry again
    }
}

TEST_F(SettingsTabTest, AutoRunFailureTextsNameTheCause) {
    EXPECT_EQ(AutoRunFailureText(true, ERROR_NO_UNICODE_TRANSLATION),
              L"软件所在的路径含有系统不支持的字符,无法设置自动启动!");
    EXPECT_EQ(AutoRunFailureText(true, ERROR_OUTOFMEMORY), L"系统启动项写入失败,代码: 14 !");
    EXPECT_EQ(AutoRunFailureText(false, ERROR_OUTOFMEMORY), L"系统启动项删除失败,代码: 14 !");
}

TEST_F(SettingsTabTest, CheckLanOnlySavesItsValue) {
    // Begins with 1 because the box starts at 0; in the order 1, 0, 2 each value differs from the
    // one before, so each raises a click.
    for (int value : {1, 0, 2}) {
        view.ClickLan(value);
        EXPECT_EQ(Saved(L"AutoLan"), std::to_wstring(value));
    }
    EXPECT_TRUE(values.calls.empty());
    EXPECT_EQ(Saved(L"AutoStart"), L"none");
}

TEST_F(SettingsTabTest, CheckOnLanIsRefusedUntilTheProgramHasConnected) {
    view.ClickOnLan(1);
    EXPECT_EQ(view.messages,
              std::vector<std::wstring>{L"软件自身如果没有连接过,此功能将无效!主要是为保证断线后能正常连接."});
    EXPECT_EQ(view.onLanValue, 0);
    EXPECT_EQ(view.dropResets, 1); // by the click of the untick

    view.messages.clear();
    view.dropResets = 0;
    view.hasDialled = true;
    view.ClickOnLan(1);
    EXPECT_EQ(view.onLanValue, 1);
    EXPECT_EQ(view.dropResets, 1);
    view.ClickOnLan(0);
    EXPECT_EQ(view.dropResets, 2);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(Saved(L"AutoLan"), L"none"); // the re-dial is not saved
}

TEST_F(SettingsTabTest, UntickingCheckOnLanBeforeAnyConnectionRestartsTheCount) {
    // Set without a click, so the single reset counted below comes from the untick alone.
    view.onLanValue = 1;
    view.ClickOnLan(0);
    EXPECT_EQ(view.dropResets, 1);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(SettingsTabTest, AWindowUnloadedWhileTheRefusalIsUpIsLeftAlone) {
    view.windowStays = false;
    view.ClickOnLan(1);
    EXPECT_EQ(view.messages.size(), 1u);
    // The box keeps its tick and no reset is counted: with the window gone the handler must not
    // set the box, which would raise another click.
    EXPECT_EQ(view.onLanValue, 1);
    EXPECT_EQ(view.dropResets, 0);
}

} // namespace
} // namespace tarvolin::app
