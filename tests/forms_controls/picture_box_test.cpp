/*
 * Checks a picture box that draws lines, holds a label and reports the mouse, using a small clock
 * as the example. Most checks set a property, render the control into memory and compare single
 * pixels, with positions given in twips and turned into pixels by Px and Py. The last test puts
 * the same kind of label on a drawn user control in place of the picture box.
 */
#include <tuple>
#include <vector>

#include "forms/intrinsic/label.h"
#include "forms/intrinsic/line.h"
#include "forms/intrinsic/picture_box.h"
#include "forms/units.h"
#include "forms/user_control.h"
#include "tests/forms_controls/controls_test.h"
#include "tests/support/pixels.h"

namespace tarvolin::forms {
namespace {

// COLORREF puts blue in the high byte and red in the low one, so kHand is red.
constexpr COLORREF kClockBack = 0xF4F4F4;
constexpr COLORREF kHand = 0x0000FF;

int Px(double twips) {
    return PixelScale::Screen().WholePixelsX(twips);
}
int Py(double twips) {
    return PixelScale::Screen().WholePixelsY(twips);
}

// What a window shows, rendered into a memory bitmap of its size.
COLORREF PixelShown(const Control& control, int x, int y) {
    RECT client;
    GetClientRect(control.hWnd(), &client);
    test::MemoryBitmap bitmap(client.right, client.bottom);
    SendMessageW(control.hWnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(bitmap.dc()), PRF_CLIENT | PRF_ERASEBKGND);
    return bitmap.Pixel(x, y);
}

// The clock of the About page: a picture box with a hand and a label over the hand's path.
class ClockTest : public ControlsTest {
protected:
    ClockTest() {
        pic.SetBorderStyle(PictureBox::Border::None);
        pic.SetBackColor(kClockBack);
        // The hand points straight up, from y 630 to y 360 at x 630, so a point at y 500 lies on
        // it.
        hand.SetPoints(630, 630, 630, 360);
        hand.SetBorderWidth(3);
        hand.SetBorderColor(kHand);
    }
    PictureBox& pic = Add<PictureBox>(L"pic", {120, 360, 1245, 1275});
    Line& hand = AddIn<Line>(&pic, L"Line1", {});
    Label& label = AddIn<Label>(&pic, L"lblTime", {360, 420, 585, 285});
};

TEST_F(ClockTest, ThePictureBoxDrawsItsLinesOnItsBackColour) {
    EXPECT_EQ(PixelShown(pic, Px(630), Py(500)), kHand);
    EXPECT_EQ(PixelShown(pic, Px(630) + 3, Py(500)), kClockBack);
    EXPECT_EQ(PixelShown(pic, 5, 5), kClockBack);

    hand.SetPoints(630, 630, 975, 645); // a quarter turn on
    // The old place must be background again, which shows that moving the line leaves no trace of
    // it. The hand now runs almost level, so at x 800 it is still close to y 630.
    EXPECT_EQ(PixelShown(pic, Px(630), Py(500)), kClockBack);
    EXPECT_EQ(PixelShown(pic, Px(800), Py(630)), kHand);

    hand.SetVisible(false);
    EXPECT_EQ(PixelShown(pic, Px(800), Py(630)), kClockBack);
}

TEST_F(ClockTest, ATransparentLabelShowsTheHandBehindIt) {
    // where the hand crosses the label, in the label's own pixels
    const int x = Px(630) - Px(360), y = Py(560) - Py(420);
    // The label starts out opaque, so its own green covers the hand; the same pixel shows the hand
    // once the background is transparent. At 15 twips to the pixel it is x 42 - 24 = 18, y 37 - 28
    // = 9.
    label.SetBackColor(0x00FF00);
    EXPECT_EQ(PixelShown(label, x, y), 0x00FF00u);
    label.SetBackStyle(Label::Back::Transparent);
    EXPECT_EQ(PixelShown(label, x, y), kHand);
    EXPECT_EQ(PixelShown(label, x + 10, y), kClockBack);
}

TEST_F(ClockTest, MouseEventsComeInTheScaleModeWhileTheButtonHoldsTheCapture) {
    std::vector<std::tuple<char, int, float, float>> seen;
    pic.MouseDown.Connect([&](int button, int, float x, float y) { seen.emplace_back('D', button, x, y); });
    pic.MouseMove.Connect([&](int button, int, float x, float y) { seen.emplace_back('M', button, x, y); });
    pic.MouseUp.Connect([&](int button, int, float x, float y) { seen.emplace_back('U', button, x, y); });
    const float twips = static_cast<float>(PixelScale::Screen().TwipsPerPixelX());

    SendMessageW(pic.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 4));
    EXPECT_EQ(GetCapture(), pic.hWnd());
    // The scale changes while the button is down, so one drag shows both: the press at (10, 4) is
    // reported in twips, as 150 and 60 at 15 twips to the pixel, and the move and release in
    // pixels.
    pic.SetScaleMode(PictureBox::Scale::Pixels);
    SendMessageW(pic.hWnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-3, 4)); // outside, still captured
    // wParam no longer names the button on release, yet the event must still report button 1. The
    // -3 travels in a 16-bit half of lParam and has to be read back as signed.
    SendMessageW(pic.hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(-3, 4));
    EXPECT_EQ(GetCapture(), nullptr);

    const std::vector<std::tuple<char, int, float, float>> expected = {
        {'D', 1, 10 * twips, 4 * twips}, {'M', 1, -3, 4}, {'U', 1, -3, 4}};
    EXPECT_EQ(seen, expected);
}

TEST_F(ClockTest, TheMousePointerShowsOverTheClientArea) {
    pic.SetMousePointer(9);
    // A true answer to WM_SETCURSOR means the cursor has been set and stops further handling. With
    // pointer 0 the answer is false, which leaves the choice to the default.
    EXPECT_TRUE(SendMessageW(pic.hWnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(pic.hWnd()),
                             MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_SIZEWE));
    pic.SetMousePointer(0);
    EXPECT_FALSE(SendMessageW(pic.hWnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(pic.hWnd()),
                              MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
}

// A drawn container, as the frame and the tab strip are.
class DrawnPanel : public UserControl {
public:
    // Made a container on construction, before a test puts a label in it.
    DrawnPanel() { SetControlContainer(true); }
    void Fill(OleColor color) { GetSurface().SetBackColor(color); }
};

TEST_F(ControlsTest, ATransparentLabelShowsTheSurfaceOfADrawnContainer) {
    DrawnPanel& panel = Add<DrawnPanel>(L"SkinFrame1", {0, 0, 5055, 2205});
    panel.Fill(0x606060);
    Label& label = AddIn<Label>(&panel, L"lbText", {1440, 860, 3135, 735});
    label.SetBackStyle(Label::Back::Transparent);
    EXPECT_EQ(PixelShown(label, 2, 2), 0x606060u);
}

} // namespace
} // namespace tarvolin::forms
