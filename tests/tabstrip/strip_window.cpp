/*
 * Hosts a tab strip in a real form, so tests can send it window messages and look at its surface,
 * its events and the controls on its pages. StripHostTable describes a form with six tabs and one
 * label per page, and StripWindow registers the control kinds, loads that form and shows it. Input
 * goes straight to the strip's window procedure, while StripEvents records the events raised as
 * lines of text in the order they arrive.
 */
#include "tests/tabstrip/strip_window.h"

#include <windowsx.h>

#include "forms/intrinsic/intrinsic_kinds.h"
#include "tests/support/pixels.h"

namespace tarvolin::test {

namespace {

// The left position a page's label has while its page is shown. MakeTable offsets the labels from
// it, and PageLeft subtracts it again.
constexpr double kPagePlace = 600;

forms::WindowDefinition MakeTable() {
    forms::PropertyBag strip{{L"tabcount", 6}, {L"activetab", 0}, {L"tabstyle", 1}, {L"tabtheme", 2}};
    const wchar_t* captions[] = {L"连接宽带", L"新建宽带", L"定时操作", L"相关设置", L"关于软件", L"  "};
    for (int i = 0; i < 6; ++i)
        strip.Set(L"tabcaption(" + std::to_wstring(i) + L")", captions[i]);
    // away from the top left corner, where the tests park the cursor
    forms::WindowDefinition table{.caption = L"Strip host", .rect = {3000, 3000, 6000, 3600}};
    table.controls.push_back({L"TabStrip", L"TabStrip1", -1, L"", {0, 0, 5180, 2200}, strip});
    for (int k = 0; k < 6; ++k) {
        // stored with tab 0 shown: tab k's control stands k bands left of its place
        forms::PropertyBag label{{L"caption", L"第 " + std::to_wstring(k + 1) + L" 页的控件"}, {L"backstyle", 0}};
        table.controls.push_back({L"Label", L"Page" + std::to_wstring(k), -1, L"TabStrip1",
                                  {kPagePlace - k * kBand, 900, 2400, 300}, label});
    }
    return table;
}

// Copies character by character without converting, so only ASCII text keeps its meaning in the
// log.
std::string Text(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

} // namespace

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const forms::WindowDefinition& StripHostTable() {
    static const forms::WindowDefinition table = MakeTable();
    return table;
}

// The handlers hold a pointer to this object, so it must stay at its address and outlive any event
// the strip raises.
StripEvents::StripEvents(TabStrip& strip) {
    const auto add = [this](std::string line) { log.push_back(std::move(line)); };
    strip.BeforeTabSwitch.Connect([this, add](short tab, bool& bCancel) {
        add("BeforeTabSwitch(" + std::to_string(tab) + ")");
        // The hook runs before cancel is read, so it can still decide whether this switch is
        // refused.
        if (beforeSwitch) beforeSwitch();
        bCancel = cancel;
    });
    strip.TabSwitch.Connect([add](short tab) { add("TabSwitch(" + std::to_string(tab) + ")"); });
    strip.Click.Connect([add] { add("Click"); });
    strip.ControlBoxEnter.Connect([add] { add("ControlBoxEnter"); });
    strip.ControlBoxExit.Connect([add] { add("ControlBoxExit"); });
    // The coordinates are dropped, so expected logs do not depend on pixel positions.
    strip.ControlBoxHover.Connect([add](float, float) { add("ControlBoxHover"); });
    strip.ControlBoxMouseDown.Connect([add](float, float) { add("ControlBoxMouseDown"); });
    strip.ControlBoxMouseUp.Connect([add](float, float) { add("ControlBoxMouseUp"); });
    strip.KeyDown.Connect([add](short& key, short& shift) {
        add("KeyDown(" + std::to_string(key) + "," + std::to_string(shift) + ")");
    });
    strip.MouseDown.Connect([add](short button, short, float, float) { add("MouseDown(" + std::to_string(button) + ")"); });
    strip.MouseMove.Connect([add](short, short, float, float) { add("MouseMove"); });
    strip.MouseUp.Connect([add](short button, short, float, float) { add("MouseUp(" + std::to_string(button) + ")"); });
    strip.MouseScrollUp.Connect([add] { add("MouseScrollUp"); });
    strip.MouseScrollDown.Connect([add] { add("MouseScrollDown"); });
    strip.TabRemove.Connect([add](long tab) { add("TabRemove(" + std::to_string(tab) + ")"); });
    strip.MouseEnter.Connect([add] { add("MouseEnter"); });
    strip.MouseLeave.Connect([add] { add("MouseLeave"); });
    strip.status.Connect([add](const std::wstring& text) { add("status(" + Text(text) + ")"); });
}

StripWindow::StripWindow() {
    // Both registrations come before Load, since the table names its controls by kind.
    controls::RegisterTabStrip();
    forms::RegisterIntrinsicControlKinds();
    form_ = std::make_unique<forms::Form>(L"StripHost", StripHostTable());
    form_->Load();
    control_ = &form_->Get<TabStripControl>(L"TabStrip1");
    TabStrip& s = control_->Strip();
    // The table already stores theme 2, but loading runs no setter, so the theme is set again
    // here. The page colour follows it, so that the theme's own colour cannot replace it.
    s.SetTabTheme(2); // the theme's colours, as the main window stores them
    s.SetActiveTabBackEndColor(0x00F4F4F4);
    ShowWindow(form_->hWnd(), SW_SHOWNA); // the activation is not under test
    s.Refresh();
    // Paints what is pending right away, without waiting for the message queue.
    UpdateWindow(form_->hWnd());
}

StripWindow::~StripWindow() {
    // Releases the simulated modifier keys, so that none carries over into the next test.
    SetModifiers(0);
    if (form_) form_->Unload();
}

// Row 10 lies inside a tab whether it is raised or not. An index outside the tabs, negative ones
// included, makes at() throw.
POINT StripWindow::TabPoint(long i) const {
    const RECT& r = control_->Strip().Tabs().at(static_cast<std::size_t>(i)).TabRect;
    return POINT{(r.left + r.right) / 2, 10};
}

// 0 means that the page is in place. As stored, with tab 0 shown, page 2 gives -2 * kBand.
double StripWindow::PageLeft(long tab) const {
    return form_->FindControl(L"Page" + std::to_wstring(tab))->Left() - kPagePlace;
}

LRESULT StripWindow::Send(UINT msg, WPARAM wParam, LPARAM lParam) const {
    return SendMessageW(control_->hWnd(), msg, wParam, lParam);
}

// The real cursor moves before the message is sent, because the strip polls the pointer and would
// drop the hover mark if it were elsewhere.
void StripWindow::MoveTo(POINT at) const {
    POINT screen = at;
    ClientToScreen(control_->hWnd(), &screen);
    SetCursorPos(screen.x, screen.y);
    Send(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
}

void StripWindow::Click(POINT at, int button) const {
    const UINT down = button == 1 ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    const WPARAM held = button == 1 ? MK_LBUTTON : MK_RBUTTON;
    Send(down, held, MAKELPARAM(at.x, at.y));
    // Each button's up message is numbered one above its down message. No button flag is passed,
    // as the button is no longer held.
    Send(down + 1, 0, MAKELPARAM(at.x, at.y));
}

// Sends only the key-down message, and holds the modifiers just for that call.
void StripWindow::Key(UINT key, int shift) const {
    SetModifiers(shift);
    Send(WM_KEYDOWN, key, 1);
    SetModifiers(0);
}

// Reads what the strip has drawn in memory, which may be ahead of what the screen shows.
COLORREF StripWindow::Surface(int x, int y) const {
    return PixelOf(control_->SurfaceDC(), x, y);
}

} // namespace tarvolin::test
