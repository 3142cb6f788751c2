// The house-look button in a real window under Wine: input through the window's messages, hover
// and activation through the hook, pixels on its surface and on the screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/button/skin_button.h"
#include "controls/common/hook_registry.h"
#include "forms/form.h"
#include "forms/window_definition.h"
#include "tests/support/pixels.h"
#include "tests/support/wait.h"

namespace tarvolin::controls {
namespace {

using forms::PropertyBag;

// The host's own colour, expected wherever the button leaves its surface to the container.
constexpr OleColor kHostBack = 0xD8E9EC;

// 75 x 25 pixels at (10, 10) and (10, 100).
const forms::WindowDefinition& HostTable() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // for each form made from it. Sizes are in twips, 15 to the pixel: 1125 x 375 is 75 x 25.
    static const forms::WindowDefinition table{
        .caption = L"Host",
        .rect = {0, 0, 4500, 3000},
        .backColor = kHostBack,
        .controls = {
            {L"SkinButton",
             L"ComGo",
             -1,
             L"",
             {150, 150, 1125, 375},
             PropertyBag{{L"buttonstyle", 5},
                         {L"backcolor", 0x606060u},
                         {L"forecolor", 0xFFFFFFu},
                         {L"caption", L"连接(&C)"},
                         {L"showfocusrect", true}}},
            {L"SkinButton",
             L"ComOther",
             -1,
             L"",
             {150, 1500, 1125, 375},
             PropertyBag{{L"buttonstyle", 5}, {L"backcolor", 0x606060u}, {L"caption", L"断开"}}},
        }};
    return table;
}

// Empties the thread's queue without waiting and returns once nothing is pending. A window that
// invalidates itself on each paint would keep this loop going for ever.
void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

class SkinButtonWindow : public ::testing::Test {
protected:
    // The class is registered before the form is built from a table that names it. The handlers
    // are connected after the first pumping, so events from showing the window stay out of the
    // log.
    void SetUp() override {
        RegisterSkinButton();
        form_ = std::make_unique<forms::Form>(L"Host", HostTable());
        form_->Show();
        SetForegroundWindow(form_->hWnd());
        Pump();
        go_ = &form_->Get<SkinButton>(L"ComGo");
        go_->Click.Connect([this] { log_.push_back("Click"); });
        go_->MouseEnter.Connect([this] { log_.push_back("MouseEnter"); });
        go_->MouseLeave.Connect([this] { log_.push_back("MouseLeave"); });
        go_->MouseUp.Connect([this](int&, int&, float&, float&) { log_.push_back("MouseUp"); });
    }
    void TearDown() override {
        // Moves the real cursor off the button, which starts at (10, 10), so that the next test's
        // window does not open with the mouse already over it.
        SetCursorPos(0, 0);
        // The pointer is empty when a test has already let go of the form.
        if (form_) form_->Unload();
    }

    // Puts the real cursor where the messages say it is: the button asks the system what is under it.
    void MoveTo(int x, int y) {
        POINT at{x, y};
        ClientToScreen(go_->hWnd(), &at);
        SetCursorPos(at.x, at.y);
        // A sent message is handled before the call returns, so tests can check the state at once
        // without pumping.
        SendMessageW(go_->hWnd(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    }
    void Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) { SendMessageW(go_->hWnd(), msg, wParam, lParam); }
    COLORREF Surface(int x, int y) const { return test::PixelOf(go_->SurfaceDC(), x, y); }

    std::unique_ptr<forms::Form> form_;
    // Points into the form, so it must not be used once the form is gone.
    SkinButton* go_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(SkinButtonWindow, RestoresHooksAndDrawsTheHouseLook) {
    EXPECT_TRUE(go_->Hooked());
    EXPECT_EQ(go_->ButtonStyle(), 5);
    EXPECT_EQ(go_->Caption(), L"连接(&C)");
    // The key comes from the letter after the ampersand in the caption, in lower case.
    EXPECT_EQ(go_->AccessKeys(), L"c");
    EXPECT_EQ(Surface(10, 10), 0x606060u);
    EXPECT_EQ(Surface(0, 0), 0xADADADu);
    // Columns 71 to 73 fade from the face towards the background as a shadow; column 74 has no
    // paint of the button's own.
    EXPECT_EQ(Surface(71, 10), 0x808080u);
    EXPECT_EQ(Surface(72, 10), 0xA0A0A0u);
    EXPECT_EQ(Surface(73, 10), 0xC0C0C0u);
    EXPECT_EQ(Surface(74, 10), kHostBack); // the container shows through
    // RDW_UPDATENOW paints before returning, so the window's own pixels can be read right after.
    RedrawWindow(go_->hWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    platform::WindowDC screen(go_->hWnd());
    EXPECT_EQ(test::PixelOf(screen.get(), 71, 10), 0x808080u);
    EXPECT_EQ(test::PixelOf(screen.get(), 74, 10), kHostBack);
}

TEST_F(SkinButtonWindow, ClicksFromTheMouseTurningHotAndPressedAndBack) {
    // ButtonState goes from 0 at rest to 1 when hot and 2 when pressed. The release is followed by
    // another move, after which the button must be hot again.
    MoveTo(20, 12);
    EXPECT_EQ(go_->Input().ButtonState, 1); // the hook saw the move
    EXPECT_TRUE(go_->Tracking().m_bMouseInside);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 12));
    EXPECT_EQ(go_->Input().ButtonState, 2);
    EXPECT_EQ(Surface(1, 1), kHostBack); // the face moved onto the shadow
    EXPECT_EQ(GetCapture(), go_->hWnd());
    Send(WM_LBUTTONUP, 0, MAKELPARAM(20, 12));
    EXPECT_EQ(GetCapture(), nullptr);
    MoveTo(21, 12);
    EXPECT_EQ(go_->Input().ButtonState, 1);
    Send(WM_MOUSELEAVE);
    EXPECT_EQ(go_->Input().ButtonState, 0);
    // Click comes before MouseUp, and the second move inside the button adds no second MouseEnter.
    EXPECT_EQ(log_, (std::vector<std::string>{"MouseEnter", "Click", "MouseUp", "MouseLeave"}));
}

TEST_F(SkinButtonWindow, LeavingForRealBringsTheLeaveNotice) {
    MoveTo(20, 12);
    ASSERT_TRUE(go_->Tracking().m_bMouseInside);
    SetCursorPos(0, 0); // the system sends WM_MOUSELEAVE asked for at the entry
    // The real notice arrives through the queue at a time the system chooses, so the test waits
    // for the state instead of pumping once.
    test::PumpUntil([&] { return !go_->Tracking().m_bMouseInside; });
    EXPECT_FALSE(go_->Tracking().m_bMouseInside);
    EXPECT_EQ(go_->Input().ButtonState, 0);
}

TEST_F(SkinButtonWindow, ClicksFromEnterSpaceAndTheAccessKey) {
    go_->SetFocus();
    Pump();
    // Enter clicks as the key goes down. Space presses the button and clicks when released, so the
    // log stays at one entry until the key comes up.
    Send(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(log_.size(), 1u);
    Send(WM_KEYDOWN, VK_SPACE);
    EXPECT_EQ(go_->Input().ButtonState, 2);
    EXPECT_EQ(GetCapture(), go_->hWnd());
    Send(WM_KEYUP, VK_SPACE);
    EXPECT_EQ(GetCapture(), nullptr); // let go of, or a box the handler opens gets no mouse
    EXPECT_EQ(log_.size(), 2u);
    // The upper-case letter finds the key stored as "c", so routing ignores case.
    EXPECT_TRUE(form_->RouteAccessKey(L'C'));
    EXPECT_EQ(log_, (std::vector<std::string>{"Click", "Click", "Click"}));

    go_->SetEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(go_->hWnd()));
    // The access key must not click a disabled button: the log stays at three.
    form_->RouteAccessKey(L'c');
    EXPECT_EQ(log_.size(), 3u);
}

TEST_F(SkinButtonWindow, LostFocusLetsGoOfTheSpaceCapture) {
    go_->SetFocus();
    Pump();
    Send(WM_KEYDOWN, VK_SPACE);
    ASSERT_EQ(GetCapture(), go_->hWnd());
    // The space key is still down when the focus moves on, so its release goes elsewhere. Without
    // letting go here, the button would keep the mouse.
    form_->Get<SkinButton>(L"ComOther").SetFocus();
    Pump();
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(SkinButtonWindow, EnabledBackColorAndCaptionFromCode) {
    go_->SetEnabled(false);
    EXPECT_EQ(Surface(10, 10), 0x7A7A7Au);
    // The shadow and border are worked out from the face in use, so they change with the lighter
    // disabled colour as well.
    EXPECT_EQ(Surface(0, 0), 0xC7C7C7u); // the border of the lightened face
    go_->SetEnabled(true);
    EXPECT_EQ(Surface(10, 10), 0x606060u);
    go_->SetBackColor(0x0000C0);
    EXPECT_EQ(Surface(10, 10), 0x0000C0u);
    // The high bit marks a system colour and the low byte 0x0F is its index, COLOR_BTNFACE. The
    // property must give back the marked value, not the colour it stands for today.
    go_->SetBackColor(0x8000000F); // held as given, translated when drawn
    EXPECT_EQ(go_->BackColor(), 0x8000000Fu);
    EXPECT_EQ(Surface(10, 10), GetSysColor(COLOR_BTNFACE));
    go_->SetCaption(L"取消(&Q)");
    EXPECT_EQ(go_->Caption(), L"取消(&Q)");
    // The new caption must bring its new access key with it, or the old letter would still be the
    // one that clicks.
    EXPECT_TRUE(form_->RouteAccessKey(L'q'));
    EXPECT_EQ(log_.size(), 1u);
}

// Counts the paints of a window, as one more owner of its hook.
class PaintCounter : public HookCallback {
public:
    // The window is hooked before the message is added for it. Listening on the After side counts
    // a paint once the window has dealt with it.
    explicit PaintCounter(HWND window) : window_(window) {
        hooks_.sc_Hook(window_);
        hooks_.sc_AddMsg(window_, WM_PAINT, HookSide::After);
    }
    int paints = 0;
    // Leaves the reference arguments alone, so counting does not alter how the message is handled.
    void zHook_Proc(bool, bool&, LRESULT&, HWND, UINT uMsg, WPARAM, LPARAM) override {
        if (uMsg == WM_PAINT) ++paints;
    }

private:
    HWND window_;
    HookRegistry hooks_{*this, L"PaintCounter", kSilentHookPolicy};
};

TEST_F(SkinButtonWindow, SettingEnabledOnEveryTickCausesNoRepaintLoop) {
    // A local of the test, so its hook registry is destroyed before TearDown unloads the window.
    PaintCounter counter(go_->hWnd());
    // The button starts enabled, so even ticks change nothing and ticks 1 and 3 switch it off and
    // on again: four real changes in ten calls.
    for (int tick = 0; tick < 5; ++tick) {
        go_->SetEnabled(tick % 2 == 0);
        go_->SetEnabled(true);
    }
    MSG msg;
    int handled = 0;
    // The system produces WM_PAINT for as long as part of a window is invalid, so a button that
    // invalidates itself while painting would never empty the queue. The limit turns that into a
    // failure instead of a hang.
    while (handled < 1000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageW(&msg);
        ++handled;
    }
    EXPECT_LT(handled, 1000); // the queue ran dry
    // Several changes before the queue is read merge into one invalid area, so the paints stay
    // few.
    EXPECT_LE(counter.paints, 2);
    EXPECT_FALSE(GetUpdateRect(go_->hWnd(), nullptr, FALSE));
}

TEST_F(SkinButtonWindow, TheHostsActivationShowsAndHidesTheFocusRectangle) {
    // The dots of the focus rectangle along its top row, (3, 3) to (68, 3).
    auto dots = [this] {
        int inverted = 0;
        // Counts whatever differs from the face colour, without fixing the pattern of dots.
        for (int x = 3; x < 69; ++x)
            inverted += Surface(x, 3) != 0x606060u;
        return inverted;
    };
    go_->SetFocus();
    Pump();
    EXPECT_TRUE(go_->Input().m_bParentActive);
    EXPECT_TRUE(go_->Input().m_bHasFocus);
    go_->SetBackColor(0x606060); // the focus alone does not redraw
    EXPECT_GT(dots(), 0);

    forms::Form other(L"Other");
    // 6000 twips put this form 400 pixels to the right, clear of the host's 300.
    other.Move(6000, 0, 1500, 1500);
    other.Show();
    SetForegroundWindow(other.hWnd());
    Pump();
    EXPECT_FALSE(go_->Input().m_bParentActive);
    // No property is set this time: losing the activation has to redraw the button by itself.
    EXPECT_EQ(dots(), 0);
    other.Unload();
}

TEST_F(SkinButtonWindow, AClickHandlerMayUnloadTheWindow) {
    bool mouseUp = false;
    // Joins the logging handler from SetUp rather than replacing it.
    go_->Click.Connect([this] { form_->Unload(); });
    go_->MouseUp.Connect([&](int&, int&, float&, float&) { mouseUp = true; });
    // Copied first, so the messages go to the bare handle and nothing after the unloading has to
    // go through go_.
    HWND window = go_->hWnd();
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 12));
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(20, 12));
    EXPECT_FALSE(IsWindow(window));
    // MouseUp normally follows Click, so its absence shows that the button stopped once the
    // handler had unloaded the window.
    EXPECT_FALSE(mouseUp);
    // Empties the pointer, so TearDown does not unload the form a second time.
    form_.reset();
}

} // namespace
} // namespace tarvolin::controls
