// The frame's system menu on the dialer's own windows, opened as the user opens it: a right click on the
// bar through the input queue, the real popup read while it is up, an item chosen from the keyboard.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/windows/message_box_buttons.h"
#include "app/windows/log_window.h"
#include "app/windows/message_box_window.h"
#include "controls/panel/titled_panel.h"
#include "tests/support/main_window_rig.h"
#include "tests/support/screen.h"
#include "tests/support/wait.h"

namespace tarvolin::test {

using namespace app;
namespace {

constexpr UINT kMenuGetHmenu = 0x01E1;            // MN_GETHMENU: a popup menu window's menu
constexpr wchar_t kMenuWindowClass[] = L"#32768"; // the class of the system's popup menu windows
constexpr int kBarX = 100, kBarY = 10;            // a point of the bar clear of the icon and the buttons

struct Item {
    std::wstring caption; // empty on a separator
    bool separator = false;
    bool grayed = false;
    bool checked = false;
    bool isDefault = false;
    bool operator==(const Item&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Item& item) {
    if (item.separator) return out << "separator";
    return out << testing::PrintToString(item.caption) << (item.grayed ? " grayed" : "")
               << (item.checked ? " checked" : "") << (item.isDefault ? " default" : "");
}

const Item kSeparator{.caption = {}, .separator = true};
const Item kClose{.caption = L"关闭(&C)            Alt+F4", .isDefault = true};

// Every item of a frame in the normal state; a frame without the Maximize and Minimize buttons shows
// only Move, Close and Always on top.
std::vector<Item> MenuInTheNormalState(bool allButtons, bool topmost) {
    std::vector<Item> items;
    if (allButtons) items.push_back({.caption = L"还原(&R)", .grayed = true});
    items.push_back({.caption = L"移动(&M)"});
    if (allButtons)
        items.insert(items.end(), {{.caption = L"大小(&S)"}, {.caption = L"最小化(&X)"}, {.caption = L"最大化(&N)"}});
    items.insert(items.end(), {kSeparator, kClose, kSeparator, {.caption = L"总在最前面", .checked = topmost}});
    return items;
}
std::vector<Item> MainWindowMenu(bool topmost) {
    return MenuInTheNormalState(true, topmost);
}
std::vector<Item> FixedWindowMenu(bool topmost) {
    return MenuInTheNormalState(false, topmost);
}
// From no selection, Up selects the last item.
const std::vector<WORD> kChooseAlwaysOnTop{VK_UP, VK_RETURN};

// A shown popup menu window of that thread, or nullptr.
HWND ShownMenu(DWORD thread) {
    for (HWND window = FindWindowExW(nullptr, nullptr, kMenuWindowClass, nullptr); window;
         window = FindWindowExW(nullptr, window, kMenuWindowClass, nullptr))
        if (IsWindowVisible(window) && GetWindowThreadProcessId(window, nullptr) == thread) return window;
    return nullptr;
}

std::vector<Item> ItemsOf(HMENU menu) {
    std::vector<Item> items;
    for (int i = 0, count = GetMenuItemCount(menu); i < count; ++i) {
        wchar_t text[128] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = static_cast<UINT>(std::size(text));
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info)) break;
        Item item{.caption = {}, .separator = (info.fType & MFT_SEPARATOR) != 0};
        if (!item.separator) {
            item.caption = text;
            item.grayed = (info.fState & MFS_GRAYED) != 0;
            item.checked = (info.fState & MFS_CHECKED) != 0;
            item.isDefault = (info.fState & MFS_DEFAULT) != 0;
        }
        items.push_back(item);
    }
    return items;
}

// The popup's own loop holds the test's thread while the menu is up, so another thread reads it: it
// waits for the menu of the given thread, reads its items, types the keys and waits for it to close.
class MenuWatcher {
public:
    struct Seen {
        std::vector<Item> items;
        bool keysClosedIt = false;
    };

    MenuWatcher(DWORD thread, std::vector<WORD> keys)
        : thread_([this, thread, keys = std::move(keys)] { Watch(thread, keys); }) {}
    ~MenuWatcher() {
        if (thread_.joinable()) thread_.join();
    }
    MenuWatcher(const MenuWatcher&) = delete;
    MenuWatcher& operator=(const MenuWatcher&) = delete;

    // Each wait gives up at the long deadline: by twice that the watcher is done.
    bool Done() const { return done_; }
    Seen Join() {
        thread_.join();
        return seen_;
    }

private:
    void Watch(DWORD thread, const std::vector<WORD>& keys) {
        HWND menu = nullptr;
        for (const DWORD start = GetTickCount(); !menu && GetTickCount() - start < kLongDeadline; Sleep(10))
            menu = ShownMenu(thread);
        if (menu) {
            seen_.items = ItemsOf(reinterpret_cast<HMENU>(SendMessageW(menu, kMenuGetHmenu, 0, 0)));
            for (WORD key : keys)
                TypeKey(key);
            for (const DWORD start = GetTickCount(); !seen_.keysClosedIt && GetTickCount() - start < kLongDeadline;
                 Sleep(10))
                seen_.keysClosedIt = !ShownMenu(thread);
            if (!seen_.keysClosedIt) EndMenu(); // a failed test ends, rather than waiting in the menu
        }
        done_ = true;
    }

    Seen seen_;
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

class SystemMenuOnWindows : public MainWindowRig {
protected:
    static void SetUpTestSuite() {
        MainWindowRig::SetUpTestSuite();
        controls::RegisterTitledPanel();
    }

    // Right-clicks the window's bar, and answers what the menu showed before the keys closed it.
    static std::vector<Item> MenuFromTheBar(const forms::Form& window, const std::vector<WORD>& keys) {
        SetForegroundWindow(window.hWnd()); // the keys go to the foreground window's thread
        MenuWatcher watcher(GetCurrentThreadId(), keys);
        RightClickAt(OnScreen(window.Get<controls::SkinFrame>(L"SkinFrame1").hWnd(), kBarX, kBarY));
        EXPECT_TRUE(PumpUntil([&] { return watcher.Done(); }, 2 * kLongDeadline));
        const MenuWatcher::Seen seen = watcher.Join();
        EXPECT_TRUE(seen.keysClosedIt);
        return seen.items;
    }

    ForMain& ShownMain() {
        ForMain& main = Open();
        main.Show();
        main.Get<controls::SkinFrame>(L"SkinFrame1").FrameCloseClick.Connect([this] { ++closeClicks; });
        return main;
    }

    int closeClicks = 0;
};

bool Topmost(const forms::Form& window) {
    return (GetWindowLongPtrW(window.hWnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

TEST_F(SystemMenuOnWindows, CloseFromTheMainWindowsMenuHidesItToTheTrayWithoutFrameCloseClick) {
    ForMain& main = ShownMain();
    EXPECT_EQ(MenuFromTheBar(main, {'C'}), MainWindowMenu(false));
    EXPECT_TRUE(main.Loaded());
    EXPECT_FALSE(main.Visible());
    EXPECT_EQ(closeClicks, 0);
    for (const auto& call : tray.calls)
        EXPECT_NE(call.message, platform::kNimDelete) << "the icon stays in the tray";
}

// SetWindowPos succeeds on the main window, but its date pickers' calendars are popups it owns, which
// keep Wine from making it topmost: whatever it became, the check tells.
TEST_F(SystemMenuOnWindows, AlwaysOnTopOnTheMainWindowChecksWhatTheWindowBecame) {
    ForMain& main = ShownMain();
    MenuFromTheBar(main, kChooseAlwaysOnTop);
    EXPECT_EQ(MenuFromTheBar(main, {VK_ESCAPE}), MainWindowMenu(Topmost(main)));
    EXPECT_TRUE(main.Visible());
}

TEST_F(SystemMenuOnWindows, AMessageBoxShowsOnlyMoveCloseAndAlwaysOnTopWhichTogglesTheWindowAndItsCheck) {
    ForMsgx box;
    std::vector<std::vector<Item>> shown;
    std::vector<bool> topmost;
    bool upAfterEscape = false;
    Later driver(10, [&] {
        for (int round = 0; round < 2; ++round) {
            shown.push_back(MenuFromTheBar(box, kChooseAlwaysOnTop));
            topmost.push_back(Topmost(box));
        }
        shown.push_back(MenuFromTheBar(box, {VK_ESCAPE}));
        upAfterEscape = box.Loaded();
        Click(box.Get<controls::SkinButton>(L"cmdButton", 0));
    });
    EXPECT_EQ(box.dwMessageBox(L"菜单", 0, L"提示"), Msgx::kOk);
    ASSERT_TRUE(driver.Ran());
    EXPECT_EQ(shown, (std::vector{FixedWindowMenu(false), FixedWindowMenu(true), FixedWindowMenu(false)}));
    EXPECT_EQ(topmost, (std::vector<bool>{true, false}));
    EXPECT_TRUE(upAfterEscape);
}

TEST_F(SystemMenuOnWindows, CloseFromTheLogWindowsMenuClosesIt) {
    ForMain& main = ShownMain();
    Click(main.Get<controls::SkinButton>(L"ComTimeData"));
    ForName& log = main.LogWindow();
    ASSERT_TRUE(log.Visible());
    EXPECT_EQ(MenuFromTheBar(log, {'C'}), FixedWindowMenu(false));
    EXPECT_FALSE(log.Loaded());
    EXPECT_TRUE(main.Enabled());
    EXPECT_TRUE(main.Visible());
}

} // namespace
} // namespace tarvolin::test
