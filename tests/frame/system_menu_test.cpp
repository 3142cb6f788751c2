// The frame's system menu: its captions in both languages, the items a frame's buttons allow, where it
// opens, what each item does, Move and Size, Always on top, and the menu interface for the host.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/frame/frame_fixture.h"
#include "tests/frame/frame_mouse.h"
#include "tests/support/screen.h"

namespace tarvolin::test {
namespace {

using controls::MenuItemValue;
using forms::PropertyBag;
using forms::UnloadMode;

// Height of the caption bar in pixels. A press at y = 31 is already below the bar, and a menu
// opened from the icon area hangs at this y.
constexpr int H = 31;

// Property 0 is the caption. An index without an item yields an empty variant, on which std::get
// throws, so the item must exist.
std::wstring Caption(SkinFrame& frame, int item) {
    return std::get<std::wstring>(frame.GetMenuItemValue(static_cast<std::int16_t>(item), 0));
}
// The boolean properties are 1 for enabled, 2 for checked and 3 for visible.
bool Flag(SkinFrame& frame, int item, long property) {
    return std::get<bool>(frame.GetMenuItemValue(static_cast<std::int16_t>(item), property));
}
// Raises the item's Click directly, so no popup opens and no pointer is involved. Find gives null
// for an index that has no item, so callers pass only existing ones.
void Choose(SkinFrame& frame, int item) {
    frame.SystemMenu().Find(L"MnuSyst", item)->Click.Raise();
}

class SystemMenu : public FrameTest {};

TEST_F(SystemMenu, CaptionsComeFromTheUsersLanguage) {
    struct Case {
        const char* language;
        std::vector<std::wstring> captions; // items 0 to 4, 6 and 8
        std::wstring closeTip, minimizeTip;
    };
    // The shortcut is part of the caption text itself, set off by spaces and not by a tab, so
    // comparisons have to carry it.
    const std::wstring tail = L"            Alt+F4";
    for (const Case& c :
         {Case{"English",
               {L"还原(&R)", L"移动(&M)", L"大小(&S)", L"最小化(&X)", L"最大化(&N)", L"关闭(&C)" + tail, L"总在最前面"},
               L"关闭",
               L"最小化"},
          Case{"Spanish",
               {L"Restaurar", L"Mover", L"Tamaño", L"Minimizar", L"Maximizar", L"Cerrar" + tail, L"Siempre Visible"},
               L"Ce",
               L"Min"}}) {
        // The language is set before the host is built, because the frame's captions are compared
        // straight after construction.
        Desktop().language = c.language;
        FrameHost host{HouseLook()};
        std::vector<std::wstring> shown;
        // Item 5 is left out because it is a separator, whose caption is "-" in any language.
        for (int item : {0, 1, 2, 3, 4, 6, 8})
            shown.push_back(Caption(host.frame(), item));
        EXPECT_EQ(shown, c.captions) << c.language;
        // The tips are cut from the captions by a fixed length, two characters for Close and three
        // for Minimize. That suits "关闭(&C)" and "最小化(&X)", which lose just their access key, while
        // "Cerrar" shrinks to "Ce" and "Minimizar" to "Min".
        EXPECT_EQ(host.frame().CaptionButtons()[0].ToolTip, c.closeTip);
        EXPECT_EQ(host.frame().CaptionButtons()[2].ToolTip, c.minimizeTip);
    }
}

TEST_F(SystemMenu, ItemsFollowTheButtonsTheFrameShows) {
    FrameHost full{HouseLook()};
    PropertyBag box = HouseLook();
    box.Set(L"maxbutton", false);
    box.Set(L"minbutton", false);
    FrameHost messageBox{box};
    struct Case {
        int item;
        bool fullVisible, boxVisible, enabled;
    };
    // Restore is visible but disabled because the frame stands in its normal state. Without the
    // maximize and minimize buttons only Move, Close and Always on top remain visible.
    for (const Case& c : {Case{0, true, false, false}, Case{1, true, true, true}, Case{2, true, false, true},
                          Case{3, true, false, true}, Case{4, true, false, true}, Case{6, true, true, true},
                          Case{8, true, true, true}}) {
        EXPECT_EQ(Flag(full.frame(), c.item, 3), c.fullVisible) << c.item;
        EXPECT_EQ(Flag(messageBox.frame(), c.item, 3), c.boxVisible) << c.item;
        EXPECT_EQ(Flag(full.frame(), c.item, 1), c.enabled) << c.item;
    }
    // Taking the close button away disables the Close item too, so the menu offers no way round
    // the missing button.
    full.frame().SetCloseButton(false);
    EXPECT_FALSE(Flag(full.frame(), 6, 1));
}

TEST_F(SystemMenu, OpensFromTheIconAreaAndARightClickOnTheBar) {
    struct Case {
        UINT down, up;
        int x, y;
        bool opens;
        POINT at;
    };
    // The icon area runs from x = 3 to x = 23 inclusive, with 2 and 24 as the first misses on
    // either side. A left click there opens the menu at the fixed point (3, 31) wherever it lands,
    // while a right click on the bar opens it at the pointer.
    for (const Case& c :
         {Case{WM_LBUTTONDOWN, WM_LBUTTONUP, 3, 10, true, {3, H}},
          Case{WM_LBUTTONDOWN, WM_LBUTTONUP, 23, 10, true, {3, H}},
          Case{WM_LBUTTONDOWN, WM_LBUTTONUP, 2, 10, false, {}}, Case{WM_LBUTTONDOWN, WM_LBUTTONUP, 24, 10, false, {}},
          Case{WM_LBUTTONDOWN, WM_LBUTTONUP, 3, H, false, {}},
          Case{WM_RBUTTONDOWN, WM_RBUTTONUP, 100, 10, true, {100, 10}},
          Case{WM_RBUTTONDOWN, WM_RBUTTONUP, 285, 17, false, {}},
          Case{WM_RBUTTONDOWN, WM_RBUTTONUP, 100, 60, false, {}}}) {
        // The recorded popups outlive a host, so each row starts from an empty list; otherwise the
        // size check would count the rows before it.
        Popups().clear();
        FrameHost host{HouseLook()};
        MouseAt(host, WM_MOUSEMOVE, c.x, c.y);
        MouseAt(host, c.down, c.x, c.y, c.down == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON);
        MouseAt(host, c.up, c.x, c.y);
        ASSERT_EQ(Popups().size(), c.opens ? 1u : 0u) << c.x << "," << c.y;
        if (!c.opens) continue;
        // Popups are recorded in screen coordinates, so the expected client point is converted
        // through the frame's window first.
        const POINT expected = OnScreen(host.frame().hWnd(), c.at.x, c.at.y);
        EXPECT_EQ(Popups()[0].at.x, expected.x);
        EXPECT_EQ(Popups()[0].at.y, expected.y);
        EXPECT_EQ(Popups()[0].defaultCaption, L"关闭(&C)            Alt+F4");
    }
}

TEST_F(SystemMenu, CloseUnloadsWithoutFrameCloseClickAndAHostThatStaysIsAlive) {
    {
        FrameHost host{HouseLook()};
        int clicks = 0;
        // FrameCloseClick must stay silent here: the counter shows that the menu closes the host
        // without raising it.
        host.frame().FrameCloseClick.Connect([&] { ++clicks; });
        Choose(host.frame(), 6);
        EXPECT_FALSE(host.loaded());
        EXPECT_EQ(clicks, 0);
    }
    FrameHost host{HouseLook()};
    // A host may refuse to unload. Setting cancel keeps the form loaded, and the frame has to go
    // on working after the refused close.
    host.form().QueryUnload.Connect([](bool& cancel, UnloadMode) { cancel = true; });
    host.Activate(true);
    Choose(host.frame(), 6);
    ASSERT_TRUE(host.loaded());
    // The change from active to inactive shows that the frame still follows its host's events
    // after the refusal.
    host.Activate(false);
    EXPECT_FALSE(host.frame().HostActive());
    // While connected, this handler cancels every unload that asks, so it is removed before the
    // host goes out of scope.
    host.form().QueryUnload.Clear();
}

TEST_F(SystemMenu, AlwaysOnTopTogglesTheWindowAndItsCheckTogether) {
    FrameHost host{HouseLook()};
    host.Show();
    // The same item is chosen twice: the first choice sets the topmost style and the check, the
    // second clears both.
    for (const bool topmost : {true, false}) {
        Choose(host.frame(), 8);
        EXPECT_EQ((GetWindowLongPtrW(host.form().hWnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, topmost);
        EXPECT_EQ(Flag(host.frame(), 8, 2), topmost);
    }
}

TEST_F(SystemMenu, MovePutsThePointerInTheBarAndTheNextDragMovesTheWindow) {
    struct Case {
        int item;
        POINT pointer;
    };
    // At 15 twips to the pixel, 240 twips are 16 pixels. The window is 300 by 200 pixels, so half
    // its width is 150 and its centre is (150, 100).
    for (const Case& c : {Case{1, {150, 16}}, Case{2, {150, 100}}}) { // 240 twips down, or the centre
        FrameHost host{HouseLook()};
        host.Show();
        Choose(host.frame(), c.item);
        POINT at{};
        GetCursorPos(&at);
        EXPECT_EQ(at.x, c.pointer.x) << c.item;
        EXPECT_EQ(at.y, c.pointer.y) << c.item;
        // With the capture held, the next press reaches the frame wherever the pointer is by then.
        EXPECT_EQ(GetCapture(), host.frame().hWnd());
        EXPECT_EQ(host.frame().ShownPointer(), LoadCursorW(nullptr, IDC_SIZEALL));
        MoveWitness witness(host.form().hWnd());
        const POINT client{c.pointer.x, c.pointer.y}; // the window stands at the screen's corner
        MouseAt(host, WM_LBUTTONDOWN, client.x, client.y, MK_LBUTTON);
        EXPECT_NE(host.frame().ShownPointer(), LoadCursorW(nullptr, IDC_SIZEALL)) << "the press ends it";
        MouseAt(host, WM_MOUSEMOVE, client.x, client.y, MK_LBUTTON);
        // The pointer for Move lies inside the 31-pixel bar, so the drag moves the window once
        // even though the position did not change. The pointer for Size, at y = 100, lies below
        // the bar and moves nothing.
        EXPECT_EQ(witness.moves, c.item == 1 ? 1 : 0) << c.item;
        MouseAt(host, WM_LBUTTONUP, client.x, client.y);
        // Parks the pointer outside the 300 by 200 window, so that the next row's position can
        // only come from its menu item.
        SetCursorPos(700, 500);
    }
}

// Counts the newlines in the error log. A file that does not exist yet reads as empty text and
// gives 0, so this also works before the first record.
int LogRecords() {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    std::ifstream log(std::filesystem::path(std::wstring(temp) + L"tarvolin-frame-tests\\ErrorLog.txt"),
                      std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    int lines = 0;
    for (char ch : text)
        lines += ch == '\n';
    return lines;
}

TEST_F(SystemMenu, TheMenuInterfaceAddsChangesAndRemovesTheHostsItems) {
    FrameHost host{HouseLook()};
    SkinFrame& frame = host.frame();
    forms::Menu& menu = frame.SystemMenu();
    std::vector<std::pair<int, std::wstring>> selected;
    frame.MenuItemSelected.Connect(
        [&](std::int16_t& item, std::wstring& caption) { selected.emplace_back(item, caption); });

    // The built-in items take indexes 0 to 8, so the separator asked for with true becomes 9 and
    // the item itself 10.
    frame.FormMenuAdd(L"Extra", true);
    EXPECT_EQ(Caption(frame, 9), L"-");
    EXPECT_EQ(Caption(frame, 10), L"Extra");
    Choose(frame, 10);
    EXPECT_EQ(selected, (std::vector<std::pair<int, std::wstring>>{{10, L"Extra"}}));

    frame.ModifyAddedMenu(10, L"", false, true, true);
    EXPECT_EQ(Caption(frame, 10), L"Extra") << "an empty caption keeps the old one";
    EXPECT_FALSE(Flag(frame, 10, 1));
    EXPECT_TRUE(Flag(frame, 10, 2));
    // Changing or removing a built-in item is ignored silently; the check for empty report boxes
    // further down covers both calls.
    frame.ModifyAddedMenu(6, L"Gone", false);
    frame.FormMenuRemove(8);
    EXPECT_EQ(Caption(frame, 6), L"关闭(&C)            Alt+F4") << "the built-in items stay";
    EXPECT_TRUE(Flag(frame, 6, 1));
    // Nine built-in items, the separator and "Extra" make 11.
    EXPECT_EQ(menu.Count(), 11);
    // An unknown property of an existing item gives an empty value without a report, unlike an
    // unknown index.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(frame.GetMenuItemValue(6, 4)));

    frame.FormMenuRemove(9); // an inner item: the one after it stays
    EXPECT_EQ(menu.Count(), 10);
    EXPECT_EQ(Caption(frame, 10), L"Extra");
    // Indexes are neither renumbered nor reused: 9 is free by now, yet the new item gets 11.
    frame.FormMenuAdd(L"After");
    EXPECT_EQ(Caption(frame, 11), L"After") << "behind the highest index";
    frame.FormMenuRemove(11);
    // The separator becomes 11 and "Sep" 12. Removing 12 takes both, which brings the count from
    // 12 back to 10.
    frame.FormMenuAdd(L"Sep", true);
    frame.FormMenuRemove(12); // the last item takes its separator along
    EXPECT_EQ(menu.Count(), 10);
    EXPECT_EQ(menu.Find(L"MnuSyst", 11), nullptr);
    EXPECT_TRUE(ReportBoxes().empty());

    // The log may already hold records of earlier tests, so only the difference counts.
    const int records = LogRecords();
    frame.ModifyAddedMenu(20, L"x");
    frame.FormMenuRemove(20);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(frame.GetMenuItemValue(20, 0)));
    ASSERT_EQ(ReportBoxes().size(), 3u) << "each bad index once";
    // The boxes come in the order of the three calls. The index is computed from the first letter:
    // M gives 0, F gives 1 and G gives 2.
    for (const wchar_t* procedure : {L"ModifyAddedMenu", L"FormMenuRemove", L"GetMenuItemValue"})
        EXPECT_NE(ReportBoxes()[0 + (procedure[0] == L'F') + 2 * (procedure[0] == L'G')].find(procedure),
                  std::wstring::npos)
            << procedure;
    EXPECT_EQ(LogRecords(), records + 3);
    ReportBoxes().clear();
}

TEST_F(SystemMenu, CaptionsSetByTheHost) {
    FrameHost host{HouseLook()};
    SkinFrame& frame = host.frame();
    // A separator keeps its "-" and an empty caption changes nothing, so neither of these two
    // calls has an effect.
    frame.SetFrameMenuCaption(5, L"x");
    frame.SetFrameMenuCaption(6, L"");
    EXPECT_EQ(Caption(frame, 5), L"-");
    EXPECT_EQ(Caption(frame, 6), L"关闭(&C)            Alt+F4");
    // The host passes the bare word and the shortcut is appended to it. The tooltip takes the word
    // alone, uncut at this point.
    frame.SetFrameMenuCaption(6, L"Shut");
    EXPECT_EQ(Caption(frame, 6), L"Shut            Alt+F4");
    EXPECT_EQ(frame.CaptionButtons()[0].ToolTip, L"Shut");
    frame.SetCloseButton(true); // the setup cuts the tooltip again
    EXPECT_EQ(frame.CaptionButtons()[0].ToolTip, L"Sh");
}

} // namespace
} // namespace tarvolin::test
