// Deleting entries as a user does it: the dialer under Wine on the simulated line, with the stand-in
// phone-book tool beside it and shortcuts on the prefix's desktop.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/remote_access_layer.h"
#include "forms/settings.h"
#include "platform/system_code_page.h"
#include "tests/e2e/dialer_process.h"
#include "tests/support/screen.h"
#include "tests/support/window_order.h"
#include "tools/rasline/state_file.h"

namespace tarvolin::e2e {
namespace {

BOOL CALLBACK CollectChild(HWND hwnd, LPARAM param) {
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(hwnd);
    return TRUE;
}

// The main window's children of that class and size in pixels (a height of -1: any), by left. Each tab's
// controls stand in a band of their own, tab 1's left of tab 0's.
std::vector<HWND> ChildrenByLeft(HWND main, const wchar_t* className, LONG width, LONG height = -1) {
    std::vector<HWND> all, found;
    EnumChildWindows(main, CollectChild, reinterpret_cast<LPARAM>(&all));
    for (HWND child : all) {
        wchar_t name[64];
        RECT r;
        GetWindowRect(child, &r);
        if (GetClassNameW(child, name, 64) && std::wstring(name) == className && r.right - r.left == width &&
            (height < 0 || r.bottom - r.top == height))
            found.push_back(child);
    }
    std::sort(found.begin(), found.end(), [](HWND a, HWND b) {
        RECT ra, rb;
        GetWindowRect(a, &ra);
        GetWindowRect(b, &rb);
        return ra.left < rb.left;
    });
    return found;
}

void TypeInto(HWND combo, const wchar_t* text) {
    SendMessageW(FindWindowExW(combo, nullptr, L"Edit", nullptr), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

void Click(HWND button) {
    PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
}

HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

// Tab typed until the control has the focus of its window, at most once round.
void TabOnto(HWND window, HWND control) {
    for (int i = 0; i < 16 && FocusOf(window) != control; ++i) {
        const HWND before = FocusOf(window);
        test::TypeKey(VK_TAB);
        ASSERT_TRUE(WaitUntil([&] { return FocusOf(window) != before; })) << "Tab moves on";
    }
    ASSERT_EQ(FocusOf(window), control);
}

std::wstring TextOf(HWND edit) {
    wchar_t text[64] = {};
    SendMessageW(edit, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text)); // another process's edit: asked
    return text;
}

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class EntriesEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        forms::DeleteSetting(L"Tarvolin", L"Other"); // no connect on open
        for (const wchar_t* file : {L"rasline\\rasapi32.dll", L"rasline\\rasphone.exe"}) {
            const std::wstring name = std::wstring(file).substr(8);
            ASSERT_TRUE(CopyFileW(test::BesideTest(file).c_str(), (folder_.Path() + L"\\" + name).c_str(), FALSE));
        }
        ASSERT_EQ(test::RunToEnd(test::BesideTest(L"MakeNetLogs.exe"), L"\"" + folder_.Path() + L"\""), 0);
        statePath_ = folder_.Path() + L"\\rasline.ini";
        std::ofstream(std::filesystem::path(statePath_), std::ios::binary)
            << "[line]\n[entry 宽带连接]\ndevice-type=PPPoE\n"
               "[entry 我的 宽带]\ndevice-type=PPPoE\n";
        SetEnvironmentVariableW(L"TARVOLIN_RASLINE", statePath_.c_str());

        desktop_ = app::ModConnect::GetSpecialFolder(0);
        ASSERT_FALSE(desktop_.empty());
        for (const auto& file : Shortcuts())
            std::ofstream(std::filesystem::path(file)) << "x";
    }
    void TearDown() override {
        dialer_.reset();
        SetEnvironmentVariableW(L"TARVOLIN_RASLINE", nullptr);
        for (const auto& file : Shortcuts())
            DeleteFileW(file.c_str());
        forms::DeleteSetting(L"Tarvolin", L"Data");
    }

    // The two entries' shortcuts, and one of no entry that must stay.
    std::vector<std::wstring> Shortcuts() const {
        return {desktop_ + L"\\宽带连接.lnk", desktop_ + L"\\我的 宽带.lnk", desktop_ + L"\\tarvolin-keep.lnk"};
    }
    std::size_t Entries() const { return rasline::ReadState(statePath_).entries.size(); }

    // Starts the dialer and answers its house-size buttons (975 x 375 twips at 96 DPI) by left, so tab 1's
    // "生 成", "删 除", "删除所有" come right before tab 0's "连接" and "断开"; none when it shows no window.
    std::vector<HWND> StartDialer() {
        dialer_ = std::make_unique<DialerProcess>(folder_.Exe());
        main_ = dialer_->WaitForWindow(L"Tarvolin v3.0.0906", true);
        return main_ ? ChildrenByLeft(main_, L"TarvolinUserControl", 65, 25) : std::vector<HWND>{};
    }

    RunFolder folder_{L"entries"};
    std::wstring statePath_;
    std::wstring desktop_;
    std::unique_ptr<DialerProcess> dialer_;
    HWND main_ = nullptr;
};

TEST_F(EntriesEndToEnd, DeleteAllRemovesEveryEntryAndItsShortcutOnly) {
    const std::vector<HWND> buttons = StartDialer();
    ASSERT_EQ(buttons.size(), 7u);
    HWND delAll = buttons[buttons.size() - 3];
    ASSERT_TRUE(IsWindowEnabled(delAll)) << "the phone book has entries";

    Click(delAll);

    HWND box = dialer_->WaitForWindow(L"提示", true);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(ShowsText(box, L"本机所有上网连接已删除!  "));
    // the tools run on their own; a loaded machine can take a while to start one per entry
    EXPECT_TRUE(WaitUntil([&] { return Entries() == 0; }, 60000)) << "one tool per entry, each removing its own";
    const auto files = Shortcuts();
    EXPECT_FALSE(Exists(files[0]));
    EXPECT_FALSE(Exists(files[1]));
    EXPECT_TRUE(Exists(files[2]));
    PostMessageW(box, WM_CLOSE, 0, 0);

    Click(buttons.front()); // "退出"
    EXPECT_EQ(dialer_->Wait(30000), 0);
}

TEST_F(EntriesEndToEnd, DeleteTakesOnlyANameThatThePhoneBookHolds) {
    const std::vector<HWND> buttons = StartDialer();
    ASSERT_EQ(buttons.size(), 7u);
    HWND del = buttons[buttons.size() - 4];
    const std::vector<HWND> nameBoxes = ChildrenByLeft(main_, L"ComboBox", 257); // 3855 twips wide
    ASSERT_EQ(nameBoxes.size(), 2u);
    HWND nameBox = nameBoxes[0]; // the new-connection tab's
    const auto files = Shortcuts();

    TypeInto(nameBox, L"tarvolin-keep"); // an ordinary shortcut's name, no entry's
    Click(del);
    HWND box = dialer_->WaitForWindow(L"提示", true);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(ShowsText(box, L"当前选择连接不存在,未删除任何连接!"));
    EXPECT_TRUE(Exists(files[2]));
    EXPECT_EQ(Entries(), 2u);
    PostMessageW(box, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));

    TypeInto(nameBox, L"我的 宽带");
    Click(del);
    box = dialer_->WaitForWindow(L"提示", true);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(ShowsText(box, L"当前选择连接已删除!  "));
    EXPECT_TRUE(WaitUntil([&] { return Entries() == 1; }, 60000)) << "the tool took the entry out";
    EXPECT_TRUE(Exists(files[0]));
    EXPECT_FALSE(Exists(files[1]));
    EXPECT_TRUE(Exists(files[2]));
    PostMessageW(box, WM_CLOSE, 0, 0);

    Click(buttons.front()); // "退出"
    EXPECT_EQ(dialer_->Wait(30000), 0);
}

// Wine's shell has no network-connections folder, so the phone book's own names keep "生 成" from writing over
// an entry: here a VPN entry of the user's own with its account.
TEST_F(EntriesEndToEnd, CreateWritesNoEntryOverOneThePhoneBookHolds) {
    ASSERT_TRUE(rasline::ChangeState(statePath_, [](platform::LineState& line) {
        platform::LineEntry vpn;
        vpn.name = "abc";
        vpn.properties.szDeviceType = "vpn";
        vpn.properties.dwType = 2;
        vpn.hasCredentials = true;
        vpn.credentials = {3, "old-user", "old-pass", ""};
        line.entries.push_back(vpn);
    }));
    const std::string before = rasline::FormatState(rasline::ReadState(statePath_));
    const std::vector<HWND> buttons = StartDialer();
    ASSERT_EQ(buttons.size(), 7u);
    HWND create = buttons[buttons.size() - 5];
    const std::vector<HWND> nameBoxes = ChildrenByLeft(main_, L"ComboBox", 257);
    ASSERT_EQ(nameBoxes.size(), 2u);
    HWND nameBox = nameBoxes[0]; // the new-connection tab's
    HWND connectNames = nameBoxes[1];
    ASSERT_EQ(SendMessageW(connectNames, CB_GETCOUNT, 0, 0), 3);
    // each box of the click in turn, closed as the user closes it
    const auto expectBox = [&](const wchar_t* text) {
        HWND box = dialer_->WaitForWindow(L"提示", true);
        ASSERT_NE(box, nullptr) << platform::ToSystemCodePage(text);
        EXPECT_TRUE(ShowsText(box, text)) << platform::ToSystemCodePage(text);
        PostMessageW(box, WM_CLOSE, 0, 0);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    };

    TypeInto(nameBox, L"abc");
    Click(create);
    expectBox(L"已经建立了当前宽带连接!");
    EXPECT_EQ(rasline::FormatState(rasline::ReadState(statePath_)), before);

    // a new name is stored; with no folder to look it up in, the dialer says so and leaves the lists alone
    TypeInto(nameBox, L"新连接");
    Click(create);
    expectBox(L"建立宽带连接完成!");
    expectBox(L"Error");
    const platform::LineState line = rasline::ReadState(statePath_);
    ASSERT_EQ(line.entries.size(), 4u);
    EXPECT_EQ(line.entries[2].name, "abc");
    EXPECT_EQ(line.entries[2].properties.szDeviceType, "vpn");
    EXPECT_EQ(line.entries[2].credentials.userName, "old-user");
    EXPECT_EQ(platform::FromSystemCodePage(line.entries[3].name), L"新连接");
    EXPECT_EQ(line.entries[3].properties.szDeviceType, "PPPOE");
    EXPECT_EQ(SendMessageW(connectNames, CB_GETCOUNT, 0, 0), 3);

    Click(buttons.front()); // "退出"
    EXPECT_EQ(dialer_->Wait(30000), 0);
}

// "删 除" pressed twice as a user may press it (Enter or Space again a moment later, a second click) on the entry
// named in the name box: that entry goes, no other. Its message, up with the keyboard and the mouse as the first
// press ends, takes the second press, and once it is answered the name box shows the first entry, which the user
// sees before any further press deletes it.
TEST_F(EntriesEndToEnd, DeletePressedTwiceRemovesOnlyThePickedEntry) {
    ASSERT_TRUE(rasline::ChangeState(statePath_, [](platform::LineState& line) {
        for (const char* name : {"e3", "e4", "e5"}) {
            platform::LineEntry entry;
            entry.name = name;
            entry.properties.szDeviceType = "PPPoE";
            line.entries.push_back(entry);
        }
    }));
    const std::vector<HWND> buttons = StartDialer();
    ASSERT_EQ(buttons.size(), 7u);
    HWND del = buttons[buttons.size() - 4];
    const std::vector<HWND> nameBoxes = ChildrenByLeft(main_, L"ComboBox", 257);
    ASSERT_EQ(nameBoxes.size(), 2u);
    HWND name = FindWindowExW(nameBoxes[0], nullptr, L"Edit", nullptr); // the new-connection tab's
    ASSERT_NE(name, nullptr);
    const auto names = [&] {
        std::vector<std::wstring> held;
        for (const auto& entry : rasline::ReadState(statePath_).entries)
            held.push_back(platform::FromSystemCodePage(entry.name));
        return held;
    };
    const auto boxUp = [&] { return dialer_->WaitForWindow(L"提示", true, 0); };

    // the new-connection tab, by the tab strip's arrow key
    test::ClickAt(test::OnScreen(main_, 160, 20));
    ASSERT_TRUE(WaitUntil([&] { return test::HasKeyboard(main_); }));
    TabOnto(main_, GetParent(del));
    test::TypeKey(VK_RIGHT);
    TabOnto(main_, name);

    // the second press answers the message: Enter or Space again, a second click on the same spot, which the
    // message's button covers
    enum class Press { EnterTwice, SpaceTwice, TwoClicks };
    const struct {
        const char* name;
        Press press;
        WORD entry; // the digit of its name
    } cases[] = {{"Enter twice", Press::EnterTwice, '3'},
                 {"Space twice", Press::SpaceTwice, '4'},
                 {"two clicks", Press::TwoClicks, '5'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::wstring> before = names();
        const std::wstring chosen{L'e', static_cast<wchar_t>(c.entry)};
        // typed over the name the box shows: its list, read as the tool started, may still hold the last one deleted
        TabOnto(main_, name);
        test::TypeKey(VK_HOME);
        test::SendChord({VK_SHIFT}, VK_END);
        test::TypeKey('E');
        test::TypeKey(c.entry);
        ASSERT_TRUE(WaitUntil([&] { return TextOf(name) == chosen; }));
        TabOnto(main_, del);

        const POINT spot = test::OnScreen(del, 10, 12);
        const auto press = [&] {
            c.press == Press::TwoClicks ? test::ClickAt(spot)
                                        : test::TypeKey(c.press == Press::SpaceTwice ? VK_SPACE : VK_RETURN);
        };
        press();
        HWND box = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (box = boxUp()) != nullptr && test::HasKeyboard(box); })) << "the first";
        EXPECT_TRUE(ShowsText(box, L"当前选择连接已删除!  "));
        if (c.press == Press::TwoClicks) {
            std::vector<HWND> shown = ChildrenByLeft(box, L"TarvolinUserControl", 81); // 1215 twips wide
            std::erase_if(shown, [](HWND button) { return !IsWindowVisible(button); });
            ASSERT_EQ(shown.size(), 1u) << "flags 0: the one button";
            RECT covers{};
            GetWindowRect(shown.front(), &covers);
            ASSERT_TRUE(PtInRect(&covers, spot)) << "the message's button over the spot";
        }
        press();
        ASSERT_TRUE(WaitUntil([&] { return boxUp() == nullptr && FocusOf(main_) == del; })) << "answered";
        test::TypeKey(VK_TAB); // taken once every press before it has done all it does
        ASSERT_TRUE(WaitUntil([&] { return FocusOf(main_) != del; }));
        EXPECT_EQ(boxUp(), nullptr) << "no second delete";

        std::vector<std::wstring> left = before;
        std::erase(left, chosen);
        ASSERT_LT(left.size(), before.size());
        EXPECT_TRUE(WaitUntil([&] { return names().size() < before.size(); }, 60000)) << "the tool took it out";
        EXPECT_EQ(names(), left);
        EXPECT_EQ(TextOf(name), L"宽带连接") << "the first entry, which the user sees before the next press";
    }
    Click(buttons.front()); // "退出"
    EXPECT_EQ(dialer_->Wait(30000), 0);
}

} // namespace
} // namespace tarvolin::e2e
