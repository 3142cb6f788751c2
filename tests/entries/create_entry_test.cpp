#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/entries/entries_fixture.h"

namespace tarvolin::test {
namespace {

using Strings = std::vector<std::wstring>;

TEST_F(EntriesTest, ACreatedEntryIsListedAndNamedOnBothTabs) {
    ras.AddEntry(L"旧连接");
    view.entryName = L"我的 宽带";
    view.userName = L"张三@isp";
    view.password = L"654321";

    entries.ComCreat_Click();

    EXPECT_EQ(view.events,
              (Strings{L"account", L"box:建立宽带连接完成!", L"doevents", L"refill", L"names:我的 宽带", L"doevents"}));
    EXPECT_EQ(view.userName1, L"张三@isp");
    EXPECT_EQ(view.password1, L"654321");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], std::make_pair(std::wstring(L"张三@isp"), std::wstring(L"654321")));
    ASSERT_EQ(view.refills.size(), 1u);
    EXPECT_EQ(view.refills[0], (Strings{L"旧连接", L"我的 宽带"}));

    const platform::LineEntry* entry = ras.line.state.FindEntry(platform::ToSystemCodePage(L"我的 宽带"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->properties.szDeviceType, "PPPOE");
    EXPECT_TRUE(entry->hasCredentials);
    EXPECT_EQ(platform::FromSystemCodePage(entry->credentials.userName), L"张三@isp");
    EXPECT_EQ(folder.opens, 1); // one folder for the look before and the look after
}

TEST_F(EntriesTest, ANameTheFolderShowsIsRefusedAfterTheAccountIsKept) {
    ras.AddEntry(L"宽带连接");
    const struct {
        const wchar_t* name;
        bool refused;
    } cases[] = {
        {L"宽带连接", true},   // an entry of the phone book
        {L"本地连接", true},   // a network adapter counts as well
        {L"本地连接 ", false}, // not the same name
        {L"WIRELESS", false},  // letter case counts
    };
    adapters = {L"本地连接", L"wireless"};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << platform::ToSystemCodePage(c.name));
        view.events.clear();
        saved.clear();
        ras.calls.clear();
        view.entryName = c.name;

        entries.ComCreat_Click();

        ASSERT_FALSE(view.Boxes().empty());
        EXPECT_EQ(view.Boxes()[0], c.refused ? L"已经建立了当前宽带连接!" : L"建立宽带连接完成!");
        EXPECT_EQ(ras.CallsOf("RasSetEntryPropertiesA").empty(), c.refused);
        EXPECT_EQ(view.events[0], L"account");
        EXPECT_EQ(saved.size(), 1u);
    }
}

// The shell may show no connections folder (never one under Wine), or one whose items cannot be read: the
// phone book's own names then decide, compared as the folder's are, and an entry of that name is never
// written over.
TEST_F(EntriesTest, WithoutTheFolderThePhoneBookKeepsItsEntriesFromBeingWrittenOver) {
    const struct {
        const char* name;
        bool folderAvailable;
        bool itemsReadable;
    } folders[] = {{"no folder", false, true}, {"items unreadable", true, false}};
    const struct {
        const wchar_t* name;
        bool refused;
    } cases[] = {
        {L"abc", true},       // the user's VPN entry
        {L"我的 宽带", true}, // a blank inside is part of the name
        {L"ABC", false},      // letter case counts
        {L"abc ", false},     // and so does a blank after it
        {L" abc", false},     // or before it
        {L"本地连接", false}, // an adapter's name, which only the folder would show
    };
    for (const auto& f : folders) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << f.name << ": " << platform::ToSystemCodePage(c.name));
            ras.line.state.entries.clear();
            ras.AddEntry(L"abc");
            ras.AddEntry(L"我的 宽带");
            platform::LineEntry& other = ras.line.state.entries[0]; // a VPN entry of the user's own
            other.properties.szDeviceType = "vpn";
            other.properties.dwType = 2;
            other.hasCredentials = true;
            other.credentials = {3, "old-user", "old-pass", ""};
            const platform::LineEntry before = other;
            folder.folderAvailable = f.folderAvailable;
            folder.itemsReadable = f.itemsReadable;
            view.events.clear();
            saved.clear();
            ras.calls.clear();
            view.entryName = c.name;

            entries.ComCreat_Click();

            if (c.refused) {
                EXPECT_EQ(view.Boxes(), Strings{L"已经建立了当前宽带连接!"});
                EXPECT_TRUE(ras.CallsOf("RasSetEntryPropertiesA").empty());
                EXPECT_TRUE(ras.CallsOf("RasSetCredentialsA").empty());
            } else {
                // stored, and then the look after the creation has no folder to find it in
                EXPECT_EQ(
                    view.Boxes(),
                    (Strings{L"建立宽带连接完成!",
                             f.folderAvailable ? L"错误,无法找到宽带连接程序,刚才建立或许没有成功..." : L"Error"}));
                EXPECT_NE(ras.line.state.FindEntry(platform::ToSystemCodePage(c.name)), nullptr);
            }
            EXPECT_EQ(view.events[0], L"account");
            EXPECT_EQ(saved.size(), 1u);
            EXPECT_TRUE(view.refills.empty());
            ASSERT_EQ(ras.line.state.entries.size(), c.refused ? 2u : 3u);
            const platform::LineEntry& kept = ras.line.state.entries[0];
            EXPECT_EQ(kept.name, before.name);
            EXPECT_EQ(kept.properties.szDeviceType, before.properties.szDeviceType);
            EXPECT_EQ(kept.properties.dwType, before.properties.dwType);
            EXPECT_EQ(kept.properties.dwfOptions2, before.properties.dwfOptions2);
            EXPECT_EQ(kept.credentials.userName, before.credentials.userName);
            EXPECT_EQ(kept.credentials.password, before.credentials.password);
        }
    }
}

TEST_F(EntriesTest, WithNeitherTheFolderNorThePhoneBookNothingIsStored) {
    ras.AddEntry(L"宽带连接");
    folder.folderAvailable = false;
    ras.line.state.enumEntriesError = ERROR_ACCESS_DENIED;
    view.entryName = L"宽带连接";

    entries.ComCreat_Click();

    EXPECT_EQ(view.Boxes(), Strings{L"无法读取电话簿,未建立宽带连接!"});
    EXPECT_TRUE(ras.CallsOf("RasSetEntryPropertiesA").empty());
    EXPECT_EQ(saved.size(), 1u); // the account is kept all the same
    EXPECT_TRUE(view.refills.empty());
}

TEST_F(EntriesTest, EachFailureHasItsMessageAndLeavesTheListsAlone) {
    enum Fault { kEmptyName, kEntryRefused, kCredentialsRefused, kNoFolder, kNotShown };
    const struct {
        const char* name;
        Fault fault;
        Strings boxes;
    } cases[] = {
        // the service refuses an empty name, so it ends as a failed creation
        {"empty name", kEmptyName, {L"请输入宽带连接名称!", L"建立宽带连接失败!"}},
        {"entry refused", kEntryRefused, {L"建立宽带连接失败!"}},
        {"credentials refused", kCredentialsRefused, {L"建立宽带连接失败!"}},
        {"no connections folder", kNoFolder, {L"建立宽带连接完成!", L"Error"}},
        {"folder without the entry",
         kNotShown,
         {L"建立宽带连接完成!", L"错误,无法找到宽带连接程序,刚才建立或许没有成功..."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.events.clear();
        view.refills.clear();
        saved.clear();
        ras.calls.clear();
        ras.line.state.entries.clear();
        ras.setEntryError = c.fault == kEntryRefused ? ERROR_INVALID_NAME : 0;
        ras.setCredentialsError = c.fault == kCredentialsRefused ? ERROR_ACCESS_DENIED : 0;
        folder.folderAvailable = c.fault != kNoFolder;
        const auto names = folder.names;
        if (c.fault == kNotShown) folder.names = [this] { return adapters; };
        view.entryName = c.fault == kEmptyName ? L"" : L"宽带连接";

        entries.ComCreat_Click();
        folder.names = names;

        EXPECT_EQ(view.Boxes(), c.boxes);
        EXPECT_TRUE(view.refills.empty());
        EXPECT_EQ(saved.size(), 1u); // the account is kept whatever follows
        EXPECT_EQ(ras.CallsOf("RasSetEntryPropertiesA").size(), 1u);
        if (c.fault == kEmptyName) {
            EXPECT_EQ(ras.CallsOf("RasSetEntryPropertiesA")[0]->entry, "");
        }
    }
}

TEST_F(EntriesTest, CreateStopsWhenTheWindowWentWhileItsBoxWasUp) {
    view.whileBoxShown = [this](std::wstring_view) { view.alive = false; };
    entries.ComCreat_Click();
    EXPECT_EQ(view.Boxes(), Strings{L"建立宽带连接完成!"});
    EXPECT_TRUE(view.refills.empty());
}

} // namespace
} // namespace tarvolin::test
