#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "forms/control_kinds.h"
#include "forms/form.h"
#include "forms/window_definition.h"
#include "forms/user_control.h"
#include "tests/support/pixels.h"
#include "tests/support/message_pump.h"

namespace tarvolin::forms {
namespace {

using Log = std::vector<std::string>;

std::string Format(const char* format, auto... args) {
    char text[96];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// A drawn control that logs every notice and counts its own drawing.
class Probe : public UserControl {
public:
    Log log;
    int draws = 0;
    bool takeAltKeys = false;

    using UserControl::GetAmbient;
    using UserControl::GetSurface;
    using UserControl::SetControlContainer;

    // Draws the whole face, as a control does when its state changes.
    void Draw() {
        ++draws;
        GetSurface().SetBackColor(0x00336699);
        Refresh();
    }

protected:
    void OnMouseDown(int b, int s, float x, float y) override { log.push_back(Format("MouseDown %d %d %g %g", b, s, x, y)); }
    void OnMouseMove(int b, int s, float x, float y) override { log.push_back(Format("MouseMove %d %d %g %g", b, s, x, y)); }
    void OnMouseUp(int b, int s, float x, float y) override { log.push_back(Format("MouseUp %d %d %g %g", b, s, x, y)); }
    void OnClick() override { log.push_back("Click"); }
    void OnDblClick() override { log.push_back("DblClick"); }
    void OnKeyDown(int& k, int& s) override { log.push_back(Format("KeyDown %d %d", k, s)); }
    void OnKeyUp(int& k, int& s) override { log.push_back(Format("KeyUp %d %d", k, s)); }
    void OnKeyRepeat(int& k, int& s) override { log.push_back(Format("KeyRepeat %d %d", k, s)); }
    void OnKeyPress(int& k) override { log.push_back(Format("KeyPress %d", k)); }
    void OnAccessKeyPress(int& k) override { log.push_back(Format("AccessKeyPress %d", k)); }
    void OnEnterFocus() override { log.push_back("EnterFocus"); }
    void OnGotFocus() override { log.push_back("GotFocus"); }
    void OnLostFocus() override { log.push_back("LostFocus"); }
    void OnExitFocus() override { log.push_back("ExitFocus"); }
    void OnAmbientChanged(const std::wstring& name) override {
        log.push_back("AmbientChanged " + std::string(name.begin(), name.end()));
    }
    void OnResize() override { Draw(); }
};

class UserControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        form_.SetBorderStyle(BorderStyle::None);
        form_.Move(0, 0, 4500, 3000);
        first_ = &static_cast<Probe&>(form_.AddControl(std::make_unique<Probe>(), L"First"));
        second_ = &static_cast<Probe&>(form_.AddControl(std::make_unique<Probe>(), L"Second"));
        first_->Move(150, 150, 1500, 750);   // 10, 10, 100 x 50 pixels
        second_->Move(150, 1500, 1500, 750);
        form_.Show();
        SetForegroundWindow(form_.hWnd());
        Pump();
        first_->log.clear();
        second_->log.clear();
    }
    void TearDown() override {
        SetModifiers(0);
        form_.Unload();
    }

    static void Pump() { test::Pump(); }
    static void SetModifiers(int shift) { test::SetModifiers(shift); }

    Form form_{L"Host"};
    Probe* first_ = nullptr;
    Probe* second_ = nullptr;
};

TEST_F(UserControlTest, PaintOnlyCopiesTheSurface) {
    HWND window = first_->hWnd();
    const int drawsBefore = first_->draws;
    EXPECT_EQ(test::PixelOf(first_->SurfaceDC(), 20, 20), 0x00336699u);

    // a mark put on the surface by hand survives any number of repaints: WM_PAINT draws nothing
    SetPixel(first_->SurfaceDC(), 20, 20, RGB(255, 0, 0));
    {
        platform::WindowDC screen(window);
        EXPECT_EQ(test::PixelOf(screen.get(), 20, 20), 0x00336699u);  // not on the screen before a paint
    }
    for (int i = 0; i < 3; ++i) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        platform::WindowDC screen(window);
        EXPECT_EQ(test::PixelOf(screen.get(), 20, 20), static_cast<COLORREF>(RGB(255, 0, 0)));
        EXPECT_EQ(test::PixelOf(screen.get(), 21, 20), 0x00336699u);
    }
    EXPECT_EQ(first_->draws, drawsBefore);

    // a new size is a change of state: the control draws
    first_->SetWidth(3000);
    EXPECT_EQ(first_->draws, drawsBefore + 1);
    EXPECT_EQ(first_->GetSurface().Width(), 200);
    EXPECT_EQ(test::PixelOf(first_->SurfaceDC(), 150, 20), 0x00336699u);
    first_->SetLeft(300);  // a move alone is no resize
    EXPECT_EQ(first_->draws, drawsBefore + 1);
}

TEST_F(UserControlTest, TheSurfaceKeepsItsStateAndDrawsXorMarksThatUndoThemselves) {
    Surface& surface = first_->GetSurface();
    surface.SetForeColor(0x00FFFFFF);
    surface.SetDrawMode(R2_XORPEN);
    const COLORREF before = test::PixelOf(surface.Dc(), 30, 5);
    for (COLORREF expected : {before ^ 0x00FFFFFFu, before}) {
        MoveToEx(surface.Dc(), 10, 5, nullptr);
        LineTo(surface.Dc(), 50, 5);  // the fore colour's pen
        EXPECT_EQ(test::PixelOf(surface.Dc(), 30, 5), expected);
    }
    surface.SetDrawMode(R2_COPYPEN);
    surface.SetBackColor(0x000000FF);  // a new back colour clears
    EXPECT_EQ(test::PixelOf(surface.Dc(), 30, 5), 0x000000FFu);
    surface.SetBackColor(0x8000000F);  // a system colour is translated for painting
    EXPECT_EQ(test::PixelOf(surface.Dc(), 30, 5), GetSysColor(COLOR_BTNFACE));
}

TEST_F(UserControlTest, MouseInputArrivesInTheRunTimesShape) {
    struct Case {
        UINT msg;
        WPARAM keys;
        int shift;
        int x, y;
        Log expected;
    };
    const Case cases[] = {
        {WM_MOUSEMOVE, MK_LBUTTON | MK_RBUTTON, 0, 5, 7, {"MouseMove 3 0 5 7"}},
        {WM_MOUSEMOVE, MK_MBUTTON, 5, -3, 60, {"MouseMove 4 5 -3 60"}},  // signed, outside while captured
        {WM_RBUTTONDOWN, MK_RBUTTON, 2, 1, 2, {"MouseDown 2 2 1 2"}},
        {WM_RBUTTONUP, 0, 2, 1, 2, {"MouseUp 2 2 1 2"}},  // no click for the right button
        {WM_MBUTTONDOWN, MK_MBUTTON, 0, 3, 4, {"MouseDown 4 0 3 4"}},
        {WM_MBUTTONUP, 0, 0, 3, 4, {"MouseUp 4 0 3 4"}},
        {WM_LBUTTONDOWN, MK_LBUTTON, 1, 99, 49, {"MouseDown 1 1 99 49"}},
        {WM_LBUTTONUP, 0, 1, 99, 49, {"MouseUp 1 1 99 49", "Click"}},  // the last pixel is inside
        {WM_LBUTTONDOWN, MK_LBUTTON, 0, 10, 10, {"MouseDown 1 0 10 10"}},
        {WM_LBUTTONUP, 0, 0, 100, 10, {"MouseUp 1 0 100 10"}},  // released outside: no click
        {WM_LBUTTONDBLCLK, MK_LBUTTON, 0, 10, 10, {"DblClick"}},  // in place of the second press
        {WM_LBUTTONUP, 0, 0, 10, 10, {"MouseUp 1 0 10 10"}},      // and its release is no click
        {WM_RBUTTONDBLCLK, MK_RBUTTON, 0, 10, 10, {"DblClick"}},
        {WM_RBUTTONUP, 0, 0, 10, 10, {"MouseUp 2 0 10 10"}},
    };
    first_->SetFocus();
    for (const Case& c : cases) {
        SetModifiers(c.shift);
        first_->log.clear();
        SendMessageW(first_->hWnd(), c.msg, c.keys, MAKELPARAM(c.x, c.y));
        EXPECT_EQ(first_->log, c.expected) << std::hex << c.msg;
    }
}

TEST_F(UserControlTest, APressCapturesTheMouseUntilEveryButtonIsUp) {
    HWND window = second_->hWnd();
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(GetCapture(), window);
    EXPECT_EQ(GetFocus(), window);  // and takes the focus first
    const Log focusFirst = {"EnterFocus", "GotFocus", "MouseDown 1 0 5 5"};
    EXPECT_EQ(second_->log, focusFirst);
    SendMessageW(window, WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, MAKELPARAM(5, 5));
    SendMessageW(window, WM_LBUTTONUP, MK_RBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(GetCapture(), window);  // the right button is still down
    SendMessageW(window, WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(UserControlTest, KeysArriveWithTheirCodeAndShift) {
    constexpr LPARAM kAlt = 1 << 29, kWasDown = 1 << 30; // a held key's repeats come with its previous state
    struct Case {
        UINT msg;
        WPARAM key;
        LPARAM flags;
        int shift;
        std::string expected;
    };
    const Case cases[] = {
        {WM_KEYDOWN, VK_SPACE, 0, 2, "KeyDown 32 2"},
        {WM_KEYUP, VK_SPACE, 0, 0, "KeyUp 32 0"},
        {WM_SYSKEYDOWN, VK_SPACE, kAlt, 4, "KeyDown 32 4"},
        {WM_KEYDOWN, VK_RETURN, 0, 3, "KeyDown 13 3"},
        {WM_KEYDOWN, VK_RETURN, kWasDown | 1, 0, "KeyRepeat 13 0"},
        {WM_SYSKEYDOWN, VK_RETURN, kAlt | kWasDown | 1, 4, "KeyRepeat 13 4"},
        {WM_CHAR, 'a', 0, 0, "KeyPress 97"},
    };
    first_->SetFocus();
    for (const Case& c : cases) {
        SetModifiers(c.shift);
        first_->log.clear();
        SendMessageW(first_->hWnd(), c.msg, c.key, c.flags);
        EXPECT_EQ(first_->log, Log{c.expected});
    }
}

TEST_F(UserControlTest, TheHostRoutesAccessKeysAndTab) {
    first_->SetAccessKeys(L"c");
    second_->SetAccessKeys(L"x");
    first_->SetFocus();
    first_->log.clear();
    struct Case {
        UINT msg;
        WPARAM key;
        bool secondEnabled;
        Log first, second;
    };
    const LPARAM alt = 1 << 29;
    const Case cases[] = {
        {WM_SYSCHAR, 'C', true, {"AccessKeyPress 67"}, {}},  // Alt+Shift+C: matched without regard to case
        {WM_SYSCHAR, 'x', true, {}, {"AccessKeyPress 120"}},  // another control's key, whatever has the focus
        {WM_SYSCHAR, 'x', false, {}, {}},                     // a disabled control takes no key
        {WM_CHAR, 'c', true, {"KeyPress 99"}, {}},            // without Alt a character is just typed
    };
    for (const Case& c : cases) {
        second_->SetEnabled(c.secondEnabled);
        first_->log.clear();
        second_->log.clear();
        PostMessageW(first_->hWnd(), c.msg, c.key, c.msg == WM_SYSCHAR ? alt : 0);
        Pump();
        EXPECT_EQ(first_->log, c.first) << c.key;
        EXPECT_EQ(second_->log, c.second) << c.key;
    }

    PostMessageW(first_->hWnd(), WM_KEYDOWN, VK_TAB, 0);
    Pump();
    EXPECT_EQ(GetFocus(), second_->hWnd());
    EXPECT_EQ(second_->log, (Log{"EnterFocus", "GotFocus"}));  // no KeyDown for Tab
    SetModifiers(1);
    PostMessageW(second_->hWnd(), WM_KEYDOWN, VK_TAB, 0);
    Pump();
    EXPECT_EQ(GetFocus(), first_->hWnd());
}

TEST_F(UserControlTest, AmbientPropertiesComeFromTheHost) {
    const Ambient ambient = first_->GetAmbient();
    EXPECT_TRUE(ambient.userMode);
    EXPECT_EQ(ambient.displayName, L"First");
    EXPECT_EQ(ambient.font->Name(), L"宋体");
    ambient.font->SetBold(true);  // a fresh object: the host's font stays as it was
    EXPECT_FALSE(form_.Font()->Bold());

    form_.SetBackColor(0x00606060);
    form_.Font()->SetSize(12);
    first_->SetDefault(true);
    const Log expected = {"AmbientChanged BackColor", "AmbientChanged Font", "AmbientChanged DisplayAsDefault"};
    EXPECT_EQ(first_->log, expected);
    EXPECT_EQ(first_->GetAmbient().backColor, 0x00606060u);
    EXPECT_TRUE(first_->GetAmbient().displayAsDefault);
    EXPECT_FALSE(second_->GetAmbient().displayAsDefault);
}

class Holder : public Probe {
public:
    Holder() { SetControlContainer(true); }
};

TEST(UserControlContainer, HoldsControlsOfTheFormAndMovesThem) {
    RegisterControlKind<Holder>(L"Holder");
    RegisterControlKind<Probe>(L"Probe");
    const WindowDefinition table{.controls = {
                                     {L"Holder", L"Strip", -1, L"", {0, 0, 3000, 1500}, {}},
                                     {L"Probe", L"Page", -1, L"Strip", {50180, 300, 975, 375}, {}},
                                 }};
    Form form(L"Host", table);
    form.Load();
    auto& strip = form.Get<Holder>(L"Strip");
    auto& page = form.Get<Probe>(L"Page");
    ASSERT_EQ(strip.ContainedControls(), std::vector<Control*>{&page});
    EXPECT_EQ(GetParent(page.hWnd()), strip.hWnd());
    EXPECT_TRUE(GetWindowLongPtrW(strip.hWnd(), GWL_EXSTYLE) & WS_EX_CONTROLPARENT);  // Tab walks into it

    for (Control* contained : strip.ContainedControls()) contained->SetLeft(contained->Left() - 50000);
    RECT place;
    GetWindowRect(page.hWnd(), &place);
    MapWindowPoints(HWND_DESKTOP, strip.hWnd(), reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, 12);  // 180 twips
    form.Unload();

    // a control that holds none refuses a table's child
    const WindowDefinition wrong{.controls = {
                                     {L"Probe", L"Button", -1, L"", {0, 0, 975, 375}, {}},
                                     {L"Probe", L"Inside", -1, L"Button", {0, 0, 975, 375}, {}},
                                 }};
    Form broken(L"Broken", wrong);
    EXPECT_THROW(broken.Load(), RuntimeError);
    EXPECT_EQ(broken.hWnd(), nullptr);  // nothing is left of the failed load
    EXPECT_TRUE(broken.Controls().empty());
    EXPECT_THROW(broken.Load(), RuntimeError);  // and it fails the same way again
}

// A control that clears to what it stands on, as the house buttons do, and clears again at every notice.
class Standing : public Probe {
public:
    static constexpr OleColor kNothingThere = 0x000000FF;
    int changes = 0;
    void Clear() {
        GetSurface().SetBackColor(kNothingThere);
        ClearToBackdrop();
    }

protected:
    void OnBackdropChanged() override {
        ++changes;
        Clear();
    }
};

class Board : public Holder {
public:
    using UserControl::Invalidate;
    // Column x of the surface in its own grey, a gradient no flat colour could stand for.
    void PaintColumns(int shift) {
        for (int x = 0; x < GetSurface().Width(); ++x) {
            const BYTE v = static_cast<BYTE>((x * 3 + shift) % 256);
            platform::unique_hbrush brush(CreateSolidBrush(RGB(v, v, 255 - v)));
            const RECT column{x, 0, x + 1, GetSurface().Height()};
            FillRect(GetSurface().Dc(), &column, brush.get());
        }
    }
};

// Every pixel of the control's surface is the container's pixel under it, and nothing shows where the
// container does not reach.
::testing::AssertionResult ShowsWhatLiesUnder(const Standing& control, const Board& board) {
    RECT place;
    GetWindowRect(control.hWnd(), &place);
    MapWindowPoints(HWND_DESKTOP, board.hWnd(), reinterpret_cast<POINT*>(&place), 2);
    for (int y = 0; y < control.GetSurface().Height(); ++y)
        for (int x = 0; x < control.GetSurface().Width(); ++x) {
            const int bx = place.left + x, by = place.top + y;
            const bool onBoard =
                bx >= 0 && by >= 0 && bx < board.GetSurface().Width() && by < board.GetSurface().Height();
            const COLORREF want = onBoard ? test::PixelOf(board.SurfaceDC(), bx, by) : Standing::kNothingThere;
            const COLORREF got = test::PixelOf(control.SurfaceDC(), x, y);
            if (got != want)
                return ::testing::AssertionFailure() << "at " << x << "," << y << ": " << Format("%06lX", got)
                                                     << " where it stands on " << Format("%06lX", want);
        }
    return ::testing::AssertionSuccess();
}

TEST(UserControlBackdrop, ShowsWhatItStandsOnAndHearsWhenThatChanges) {
    RegisterControlKind<Board>(L"Board");
    RegisterControlKind<Standing>(L"Standing");
    const WindowDefinition table{.controls = {
                                     {L"Board", L"Page", -1, L"", {0, 0, 3000, 1500}, {}},             // 200 x 100 px
                                     {L"Standing", L"Button", -1, L"Page", {1500, 300, 975, 375}, {}}, // at 100, 20
                                 }};
    Form form(L"Host", table);
    form.Show();
    auto& board = form.Get<Board>(L"Page");
    auto& button = form.Get<Standing>(L"Button");
    board.PaintColumns(0);
    board.Invalidate();
    button.Clear();
    EXPECT_TRUE(ShowsWhatLiesUnder(button, board));
    EXPECT_EQ(button.changes, 0);

    board.Invalidate(); // drawn again the same: nothing to take anew
    board.PaintColumns(7);
    board.Invalidate(RECT{0, 60, 200, 100}); // drawn elsewhere than under the button
    EXPECT_EQ(button.changes, 0);
    board.Invalidate(RECT{160, 40, 170, 50}); // over one corner of it
    EXPECT_EQ(button.changes, 1);
    EXPECT_TRUE(ShowsWhatLiesUnder(button, board));

    button.SetLeft(600); // moved along the gradient
    EXPECT_EQ(button.changes, 2);
    EXPECT_TRUE(ShowsWhatLiesUnder(button, board));
    button.SetLeft(2700); // half off the board
    EXPECT_EQ(button.changes, 3);
    EXPECT_TRUE(ShowsWhatLiesUnder(button, board));
    EXPECT_EQ(test::PixelOf(button.SurfaceDC(), 64, 0), Standing::kNothingThere);

    // on a form, the form's colour
    auto& plain = static_cast<Standing&>(form.AddControl(std::make_unique<Standing>(), L"OnTheForm"));
    plain.Move(3300, 300, 975, 375);
    form.SetBackColor(0x00336600);
    plain.Clear();
    EXPECT_EQ(test::PixelOf(plain.SurfaceDC(), 10, 10), 0x00336600u);
    form.Unload();
}

} // namespace
} // namespace tarvolin::forms
