/*
 * Loads a form from a table like the main window's and checks where a tab strip puts the controls
 * of its pages. The controls of all pages are children of the one strip window, and a page goes
 * out of sight when its controls move sideways by whole multiples of kBand. The tests therefore
 * compare Left with the page place in kPages, give or take some bands. MainWindowLoad registers
 * the control kinds that the table names before a form is built from it.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "controls/tabstrip/tab_strip_control.h"
#include "forms/control_kinds.h"
#include "forms/units.h"
#include "forms/window_definition.h"

namespace tarvolin::test {
namespace {

using controls::TabStrip;
using controls::TabStripControl;

// A plain child window standing for any control of a page.
class PageControl final : public forms::Control {
protected:
    void CreateWindowIn(HWND parent, const RECT& pixels) override {
        // Each control gets a window of its own, so that the tests can ask Windows for its parent
        // and its rectangle.
        CreateHandle(0, RegisterWindowClass(L"TarvolinTestPageControl", 0), L"", ChildStyle(), pixels, parent);
    }
};

// The index of a page and the place a control has while that page is shown, in the form's units
// and not in pixels.
struct Placement {
    const wchar_t* name;
    long tab;
    double left, top; // the place on its page
};

// Some controls of each page of the main window, at their page places.
constexpr Placement kPages[] = {
    {L"Label8", 0, 220, 555},     {L"ComName1", 0, 1080, 500},  {L"ComTimeData", 0, 180, 1680},
    {L"ComBreak", 0, 4000, 1680}, {L"ComCreat", 1, 1840, 1680}, {L"Check1", 2, 240, 520},
    {L"DTPicker2", 2, 3600, 900}, {L"CheckAuto", 3, 240, 550},  {L"CComTime", 3, 4050, 1250},
    {L"pic", 4, 120, 360},        {L"ComExit", 4, 4005, 1680},
};

// Tab 5 holds none of the controls in kPages, so in the stored table each of them is away from its
// page place.
constexpr long kStoredActiveTab = 5;
// Wider than the strip, which is 5180 wide in the table, so a shift by one band takes a control
// out of sight.
constexpr double kBand = 10000;

// The strip goes into the list first, ahead of the controls that name it as their container.
forms::WindowDefinition MainWindowTable() {
    forms::PropertyBag strip{{L"tabcount", 6},
                             {L"activetab", kStoredActiveTab},
                             {L"tabstyle", 1},
                             {L"tabtheme", 2},
                             {L"activetabbackendcolor", 0xF4F4F4u}};
    for (int i = 0; i < 6; ++i)
        strip.Set(L"tabcaption(" + std::to_wstring(i) + L")", L"Tab " + std::to_wstring(i));
    forms::WindowDefinition table{.caption = L"Tarvolin v3.0.0906", .rect = {0, 0, 5300, 3000}};
    table.controls.push_back({L"TabStrip", L"TabStrip1", -1, L"", {45, 480, 5180, 2200}, strip});
    // Label8 of tab 0 is stored at 220 + 5 * 10000 = 50220, ComExit of tab 4 at 4005 + 10000 =
    // 14005.
    for (const Placement& p : kPages) {
        // stored with tab 5 shown: tab k's controls stand 5 - k bands right of their places
        const double stored = p.left + (kStoredActiveTab - p.tab) * kBand;
        table.controls.push_back({L"TabPageControl", p.name, -1, L"TabStrip1", {stored, p.top, 975, 375}, {}});
    }
    return table;
}

class MainWindowLoad : public testing::Test {
protected:
    void SetUp() override {
        controls::RegisterTabStrip();
        forms::RegisterControlKind<PageControl>(L"TabPageControl");
    }
};

TEST_F(MainWindowLoad, LeavesTabZerosControlsOnThePageAndTheOthersOutOfSight) {
    static const forms::WindowDefinition table = MainWindowTable();  // a form keeps its table
    forms::Form form(L"ForMain", table);
    forms::OleColor timeDataBack = 0;
    // Connected before Show, since the checks after Show need the handler to have run. The colour
    // is read first, to catch the value that came from the table; the switch from tab 5 to tab 0
    // then moves the controls five bands to the left.
    form.LoadEvent.Connect([&] {
        auto& strip = form.Get<TabStripControl>(L"TabStrip1").Strip();
        timeDataBack = strip.ActiveTabBackEndColor();
        strip.SetTabCount(6);
        strip.SetActiveTab(0);
        const wchar_t* captions[] = {L"连接宽带", L"新建宽带", L"定时操作", L"相关设置", L"关于软件", L"  "};
        for (int i = 0; i < 6; ++i)
            strip.SetTabCaption(i, captions[i]);
    });
    form.Show();

    auto& control = form.Get<TabStripControl>(L"TabStrip1");
    const TabStrip& strip = control.Strip();
    EXPECT_EQ(strip.TabCount(), 6);
    EXPECT_EQ(strip.ActiveTab(), 0);
    // The tab that the switch in the Load handler left.
    EXPECT_EQ(strip.LastActiveTab(), kStoredActiveTab);
    EXPECT_EQ(strip.TabCaption(0), L"连接宽带");
    EXPECT_EQ(strip.TabCaption(5), L"  ");
    // No caption holds an ampersand, so there is no key to offer.
    EXPECT_EQ(strip.AccessKeys(), L"");
    EXPECT_EQ(timeDataBack, 0xF4F4F4u);

    RECT page{};
    GetClientRect(control.hWnd(), &page);
    for (const Placement& p : kPages) {
        const auto& placed = form.Get<PageControl>(p.name);
        EXPECT_EQ(GetParent(placed.hWnd()), control.hWnd()) << p.name;
        RECT shown{};
        GetWindowRect(placed.hWnd(), &shown);
        // From screen coordinates to the strip's client coordinates, so that the rectangle can be
        // compared with page; a RECT is passed as its two corner points.
        MapWindowPoints(HWND_DESKTOP, control.hWnd(), reinterpret_cast<POINT*>(&shown), 2);
        RECT overlap{};
        if (p.tab == 0) {
            EXPECT_EQ(placed.Left(), p.left) << p.name;
            EXPECT_EQ(shown.left, forms::PixelScale::Screen().WholePixelsX(p.left)) << p.name;
            EXPECT_TRUE(IntersectRect(&overlap, &shown, &page)) << p.name;
        } else {
            // Tab k ends up k bands to the left: ComCreat goes from 41840 to 41840 - 50000 =
            // -8160, which is 1840 - 10000.
            EXPECT_EQ(placed.Left(), p.left - p.tab * kBand) << p.name;
            EXPECT_FALSE(IntersectRect(&overlap, &shown, &page)) << p.name;
        }
    }
    form.Unload();
}

TEST_F(MainWindowLoad, RemovingATabOnAShownWindowKeepsItDrawnAndAccessKeysSwitch) {
    static const forms::WindowDefinition table = MainWindowTable();
    forms::Form form(L"ForMain", table);
    form.Show();
    auto& control = form.Get<TabStripControl>(L"TabStrip1");
    TabStrip& strip = control.Strip();
    // With no Load handler the strip still shows the stored tab 5, so this switch first brings the
    // controls of tab 0 to their places.
    strip.SetActiveTab(0);
    strip.RemoveTab(0);

    // Windows takes WS_VISIBLE away while WM_SETREDRAW has redrawing turned off, so a strip left
    // in that state would fail here.
    EXPECT_TRUE(IsWindowVisible(control.hWnd()));  // drawing resumed
    EXPECT_EQ(strip.TabCount(), 5);
    EXPECT_EQ(strip.ActiveTab(), 0);
    EXPECT_EQ(form.Get<PageControl>(L"ComCreat").Left(), 1840);  // tab 1 is now the first
    // The controls of the removed tab stand at least one band to the right, beyond the strip's
    // width.
    EXPECT_GE(form.Get<PageControl>(L"ComName1").Left(), kBand);
    // The tab of ComExit went from index 4 to 3, hence three bands and not four.
    EXPECT_EQ(form.Get<PageControl>(L"ComExit").Left(), 4005 - 3 * kBand);

    // Index 3 is the former tab 4. Its key is listed as a capital, yet the small letter typed
    // below finds it.
    strip.SetTabCaption(3, L"&About");
    EXPECT_EQ(control.AccessKeys(), L"A");
    EXPECT_TRUE(form.RouteAccessKey('a'));  // the host hands the typed key to the strip
    EXPECT_EQ(strip.ActiveTab(), 3);
    EXPECT_EQ(form.Get<PageControl>(L"ComExit").Left(), 4005);
    form.Unload();
}

} // namespace
} // namespace tarvolin::test
