/*
 * Drives the single delete and the delete-all handler against an in-process phone book and a
 * temporary desktop, and checks three traces: the command lines in started, the shortcuts left and
 * the events of the view. The phone-book tool is only recorded, so starting it takes no entry
 * away. The fixture is new for each test but not for each pass of a loop, so the loops clear
 * started and view.events before the next click.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/entries/entries_fixture.h"

namespace tarvolin::test {
namespace {

using Strings = std::vector<std::wstring>;

constexpr wchar_t kDeleted[] = L"当前选择连接已删除!  ";
constexpr wchar_t kAllDeleted[] = L"本机所有上网连接已删除!  ";

std::wstring ToolLine(const std::wstring& name) {
    return L"rasphone -r \"" + name + L"\"";
}

class DeleteEntries : public EntriesTest {
protected:
    // Two of the files are near misses: 其他.txt is no shortcut, and sub/宽带连接.lnk bears an entry's
    // name but lies in a subfolder. Files() lists that one too, so an untouched desktop gives 5.
    void SetUp() override {
        for (const wchar_t* file : {L"宽带连接.lnk", L"我的 宽带.lnk", L"其他.lnk", L"其他.txt", L"sub/宽带连接.lnk"})
            desktop.Put(file);
    }
};

TEST_F(DeleteEntries, DeleteStartsTheToolWithTheNameAsOneArgumentAndRemovesItsShortcut) {
    ras.AddEntry(L"我的 宽带");
    ras.AddEntry(L"宽带连接");
    view.entryName = L"我的 宽带";

    entries.ComDelete_Click();

    EXPECT_EQ(started, Strings{L"rasphone -r \"我的 宽带\""});
    EXPECT_EQ(desktop.Files(), (Strings{L"sub/宽带连接.lnk", L"其他.lnk", L"其他.txt", L"宽带连接.lnk"}));
    EXPECT_EQ(view.events, (Strings{L"refill", std::wstring(L"box:") + kDeleted, L"doevents"}));
}

// 其他 has a shortcut on the desktop but no entry, so it shows that the phone book decides and not
// the desktop. The handler stops at its box, with neither a refill nor a doevents.
TEST_F(DeleteEntries, ANameThatIsNoEntryDeletesNothingAndSaysSo) {
    ras.AddEntry(L"宽带连接");
    ras.AddEntry(L"我的 宽带");
    // an ordinary program's shortcut, an entry's name with a blank or the extension more, a name of nothing
    for (const wchar_t* name : {L"其他", L"我的 宽带 ", L"宽带连接.lnk", L"没有这个", L""}) {
        SCOPED_TRACE(testing::Message() << platform::ToSystemCodePage(name));
        started.clear();
        view.events.clear();
        view.entryName = name;

        entries.ComDelete_Click();

        EXPECT_TRUE(started.empty());
        EXPECT_EQ(desktop.Files().size(), 5u);
        EXPECT_EQ(view.events, Strings{L"box:当前选择连接不存在,未删除任何连接!"}) << "the lists stay as they were";
        EXPECT_EQ(EntryNames().size(), 2u);
    }
    // Added only now, since the loop counts on exactly two entries.
    ras.AddEntry(L"ADSL");
    view.entryName = L"adsl";
    started.clear();
    entries.ComDelete_Click();
    EXPECT_TRUE(started.empty()) << "entry names are compared exactly";
}

// The view's default name 宽带连接 is both an entry and a shortcut here, so the read error alone stops
// the delete.
TEST_F(DeleteEntries, AnUnreadablePhoneBookDeletesNothing) {
    ras.AddEntry(L"宽带连接");
    ras.line.state.enumEntriesError = platform::ERROR_CANNOT_OPEN_PHONEBOOK;
    entries.ComDelete_Click();
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(desktop.Files().size(), 5u);
    EXPECT_EQ(view.events, Strings{L"box:无法读取电话簿,未删除任何连接!"});
}

// The phone book is empty, yet the box speaks of characters and not of a missing entry: the name
// is checked before it is looked up.
TEST_F(DeleteEntries, ANameThatIsNoFileNameDeletesNothingAndSaysWhy) {
    // This lands beside the desktop folder, not in it, so Files() still counts 5 and the test has
    // to remove the file itself.
    desktop.Put(L"../victim.lnk");
    const wchar_t* names[] = {L"*",     L"宽带*", L"宽带连?", L"sub\\宽带连接", L"sub/宽带连接", L"..\\victim",
                              L"C:\\x", L"a:b",   L"\"q\"",   L"a<b>",          L"a|b",          L"tab\there"};
    for (const wchar_t* name : names) {
        SCOPED_TRACE(testing::Message() << platform::ToSystemCodePage(name));
        view.events.clear();
        started.clear();
        view.entryName = name;

        entries.ComDelete_Click();

        EXPECT_TRUE(started.empty());
        EXPECT_EQ(desktop.Files().size(), 5u);
        EXPECT_EQ(view.Boxes(), Strings{L"宽带连接名称不能含有 \\ / : * ? \" < > | 等字符,未删除任何连接!"});
    }
    EXPECT_TRUE(fs::exists(fs::path(desktop.Path()).parent_path() / L"victim.lnk"));
    fs::remove(fs::path(desktop.Path()).parent_path() / L"victim.lnk");
}

// These names hold no forbidden character but are no plain file names either: two are dots alone,
// two begin with a device name. The tool still gets them, and the box reports plain success.
TEST_F(DeleteEntries, NamesThatCanBeEntriesButNoShortcutReachOnlyTheTool) {
    desktop.Put(L"../victim.lnk");
    for (const wchar_t* name : {L".", L"..", L"CON", L"nul.txt"}) {
        SCOPED_TRACE(testing::Message() << platform::ToSystemCodePage(name));
        ras.AddEntry(name);
        started.clear();
        view.events.clear();
        view.entryName = name;

        entries.ComDelete_Click();

        EXPECT_EQ(started, Strings{ToolLine(name)});
        EXPECT_EQ(desktop.Files().size(), 5u);
        EXPECT_EQ(view.Boxes(), Strings{kDeleted});
    }
    EXPECT_TRUE(fs::exists(fs::path(desktop.Path()).parent_path() / L"victim.lnk"));
    fs::remove(fs::path(desktop.Path()).parent_path() / L"victim.lnk");
}

// With toolStarts false the start hook returns 0, which the handler takes as a failure; the lists
// are refilled all the same.
TEST_F(DeleteEntries, AToolThatCannotStartKeepsTheShortcutAndIsToldAsAFailure) {
    ras.AddEntry(L"宽带连接");
    toolStarts = false;
    entries.ComDelete_Click();
    EXPECT_EQ(desktop.Files().size(), 5u);
    EXPECT_EQ(view.events, (Strings{L"refill", L"box:无法启动电话簿程序 rasphone,连接未删除!", L"doevents"}));
}

TEST_F(DeleteEntries, AnUnknownDesktopDeletesNoShortcut) {
    ras.AddEntry(L"宽带连接");
    entries.desktopFolder = [] { return std::wstring(); };
    entries.ComDelete_Click();
    EXPECT_EQ(started.size(), 1u);
    EXPECT_EQ(desktop.Files().size(), 5u);
    EXPECT_EQ(view.Boxes(), Strings{kDeleted});
}

TEST_F(DeleteEntries, DeleteAllStartsOneToolPerEntryInTheServicesOrder) {
    ras.AddEntry(L"宽带连接");
    ras.AddEntry(L"我的 宽带");
    ras.AddEntry(L"第三");

    entries.ComDelAll_Click();

    EXPECT_EQ(started, (Strings{L"rasphone -r \"宽带连接\"", L"rasphone -r \"我的 宽带\"", L"rasphone -r \"第三\""}));
    EXPECT_EQ(desktop.Files(), (Strings{L"sub/宽带连接.lnk", L"其他.lnk", L"其他.txt"}));
    EXPECT_EQ(view.events, (Strings{L"refill", std::wstring(L"box:") + kAllDeleted, L"doevents"}));
}

TEST_F(DeleteEntries, DeleteAllSaysWhatItCouldNotDo) {
    const struct {
        const char* name;
        int entries;
        DWORD enumError;
        bool toolStarts;
        // Counts attempts, not successes: the hook records a line before it returns 0, so 2 means
        // that the second entry is tried after the first one failed.
        size_t starts;
        std::wstring box;
    } cases[] = {
        {"empty phone book", 0, 0, true, 0, kAllDeleted},
        {"unreadable phone book", 2, platform::ERROR_CANNOT_OPEN_PHONEBOOK, true, 0, L"无法读取电话簿,未删除任何连接!"},
        {"tool missing", 2, 0, false, 2, L"无法启动电话簿程序 rasphone,有连接未删除!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ras.line.state.entries.clear();
        for (int i = 0; i < c.entries; ++i)
            ras.AddEntry(i == 0 ? L"宽带连接" : L"我的 宽带");
        ras.line.state.enumEntriesError = c.enumError;
        toolStarts = c.toolStarts;
        started.clear();
        view.events.clear();

        entries.ComDelAll_Click();

        EXPECT_EQ(started.size(), c.starts);
        EXPECT_EQ(desktop.Files().size(), 5u);
        EXPECT_EQ(view.events, (Strings{L"refill", L"box:" + c.box, L"doevents"}));
    }
}

// ComDelete_Click refuses this name for its backslash, but delete-all passes it to the tool.
// Joined to the desktop path it would reach sub/宽带连接.lnk, which the count of 5 shows to be still
// there.
TEST_F(DeleteEntries, DeleteAllKeepsTheShortcutOfAnEntryNamedLikeAPath) {
    // the service's own names reach the tool quoted, but never name a file outside the desktop
    ras.AddEntry(L"sub\\宽带连接");
    entries.ComDelAll_Click();
    EXPECT_EQ(started, Strings{L"rasphone -r \"sub\\宽带连接\""});
    EXPECT_EQ(desktop.Files().size(), 5u);
}

} // namespace
} // namespace tarvolin::test
