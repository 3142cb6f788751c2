// The grips and the bar: resizing through the grips down to the smallest host, a fixed window that
// does not resize, and the bar's drag handed to the system's move, from a press on the bar alone.
#include <gtest/gtest.h>

#include <functional>

#include "forms/intrinsic/picture_box.h"
#include "tests/frame/frame_fixture.h"
#include "tests/frame/frame_mouse.h"
#include "tests/support/box_closer.h"

namespace tarvolin::test {
namespace {

using forms::PropertyBag;
using forms::UnloadMode;

using forms::PictureBox;

constexpr int H = 31, SW = 300, SH = 200;

// A grip message at a point of the frame's pixels, sent to the grip in its own pixels.
void GripMouse(FrameHost& host, const wchar_t* grip, UINT msg, int frameX, int frameY, WPARAM keys = 0) {
    PictureBox& box = host.form().Get<PictureBox>(grip);
    const RECT at = box.PixelRect();
    SendMessageW(box.hWnd(), msg, keys,
                 MAKELPARAM(static_cast<WORD>(static_cast<short>(frameX - at.left)),
                            static_cast<WORD>(static_cast<short>(frameY - at.top))));
}

class MovingResizing : public FrameTest {};

TEST_F(MovingResizing, TheFirstMoveAddsTwoDarkGripsAlongTheEdges) {
    FrameHost host{HouseLook()};
    EXPECT_FALSE(host.frame().GripsCreated());
    MouseAt(host, WM_MOUSEMOVE, 100, 100);
    ASSERT_TRUE(host.frame().GripsCreated());
    const RECT right = host.form().Get<PictureBox>(L"m_picRight").PixelRect();
    const RECT bottom = host.form().Get<PictureBox>(L"m_picBottom").PixelRect();
    EXPECT_EQ(right.left, SW - 4);
    EXPECT_EQ(right.top, H + 9);
    EXPECT_EQ(right.right, SW - 1);
    EXPECT_EQ(right.bottom, SH - 1) << "as tall as every later placement makes it";
    EXPECT_EQ(bottom.left, 4);
    EXPECT_EQ(bottom.top, SH - 4);
    EXPECT_EQ(bottom.right, SW - 4);
    EXPECT_EQ(bottom.bottom, SH - 1);
    host.form().Resize.Raise(); // nothing more comes of a second placement
    EXPECT_EQ(host.form().Get<PictureBox>(L"m_picRight").PixelRect().bottom, SH - 1);
}

struct Drag {
    const wchar_t* grip;
    POINT from, to;
    int mode;
    int width, height; // the host's pixels afterwards
};

TEST_F(MovingResizing, GripsResizeDownToTheSmallestHost) {
    for (const Drag& d : {Drag{L"m_picRight", {298, 100}, {100, 100}, 9, 135, SH},
                          Drag{L"m_picRight", {298, 100}, {350, 100}, 9, 355, SH},
                          Drag{L"m_picBottom", {100, 197}, {100, 10}, 7, SW, H + 20},
                          Drag{L"m_picBottom", {100, 197}, {100, 250}, 7, SW, 255},
                          Drag{L"m_picBottom", {291, 197}, {200, 150}, 8, 205, 155}}) {
        FrameHost host{HouseLook()};
        MouseAt(host, WM_MOUSEMOVE, 100, 100);
        GripMouse(host, d.grip, WM_MOUSEMOVE, d.from.x, d.from.y);
        GripMouse(host, d.grip, WM_LBUTTONDOWN, d.from.x, d.from.y, MK_LBUTTON);
        EXPECT_EQ(host.frame().ResizeMode(), d.mode) << d.from.x;
        GripMouse(host, d.grip, WM_MOUSEMOVE, d.to.x, d.to.y, MK_LBUTTON);
        EXPECT_EQ(host.form().Width(), Twips(d.width)) << d.grip << " to " << d.to.x << "," << d.to.y;
        EXPECT_EQ(host.form().Height(), Twips(d.height)) << d.grip << " to " << d.to.x << "," << d.to.y;
        EXPECT_EQ(host.frame().Width(), host.form().Width());
        GripMouse(host, d.grip, WM_LBUTTONUP, d.to.x, d.to.y);
        EXPECT_EQ(host.frame().ResizeMode(), 0);
    }
}

// A box opened during a resize takes the mouse from the grip, and the grip's release never comes: the
// resize ends with the mouse, and no later left-button move over the frame resizes the host.
TEST_F(MovingResizing, AResizeEndsWhenABoxTakesTheMouseFromItsGrip) {
    FrameHost host{HouseLook()};
    MouseAt(host, WM_MOUSEMOVE, 100, 100);
    GripMouse(host, L"m_picRight", WM_MOUSEMOVE, 298, 100);
    GripMouse(host, L"m_picRight", WM_LBUTTONDOWN, 298, 100, MK_LBUTTON);
    ASSERT_EQ(host.frame().ResizeMode(), 9);
    EXPECT_TRUE(BoxUpUntil([] { return GetCapture() == nullptr; })) << "the box takes the mouse";
    MouseAt(host, WM_MOUSEMOVE, 200, 100, MK_LBUTTON); // a later left-button move over the frame
    EXPECT_EQ(host.form().Width(), Twips(SW));
    EXPECT_EQ(host.frame().ResizeMode(), 0);
}

// The menu's Move or Size holds the mouse for the frame until the next press; a box that takes it ends
// the mode and its pointer.
TEST_F(MovingResizing, TheMenusMoveEndsWhenABoxTakesTheMouse) {
    FrameHost host{HouseLook()};
    host.Show();
    host.frame().SystemMenu().Find(L"MnuSyst", 1)->Click.Raise();
    ASSERT_EQ(host.frame().ShownPointer(), LoadCursorW(nullptr, IDC_SIZEALL));
    EXPECT_TRUE(BoxUpUntil([] { return GetCapture() == nullptr; }));
    EXPECT_NE(host.frame().ShownPointer(), LoadCursorW(nullptr, IDC_SIZEALL));
    SetCursorPos(700, 500);
}

TEST_F(MovingResizing, AClampedGripShowsTheDefaultPointer) {
    FrameHost host{HouseLook()};
    MouseAt(host, WM_MOUSEMOVE, 100, 100);
    GripMouse(host, L"m_picRight", WM_MOUSEMOVE, 298, 100);
    EXPECT_EQ(host.form().Get<PictureBox>(L"m_picRight").MousePointer(), 9);
    GripMouse(host, L"m_picRight", WM_LBUTTONDOWN, 298, 100, MK_LBUTTON);
    GripMouse(host, L"m_picRight", WM_MOUSEMOVE, 100, 100, MK_LBUTTON);
    EXPECT_EQ(host.form().Get<PictureBox>(L"m_picRight").MousePointer(), 0);
    GripMouse(host, L"m_picRight", WM_LBUTTONUP, 100, 100);
}

TEST_F(MovingResizing, AFixedWindowDoesNotResizeUntilItBecomesSizable) {
    PropertyBag fixed = HouseLook();
    fixed.Set(L"borderstyle", 0);
    FrameHost host{fixed};
    MouseAt(host, WM_MOUSEMOVE, 100, 100);
    GripMouse(host, L"m_picRight", WM_MOUSEMOVE, 298, 100);
    GripMouse(host, L"m_picRight", WM_LBUTTONDOWN, 298, 100, MK_LBUTTON);
    EXPECT_EQ(host.frame().ResizeMode(), 0);
    GripMouse(host, L"m_picRight", WM_MOUSEMOVE, 200, 100, MK_LBUTTON);
    GripMouse(host, L"m_picRight", WM_LBUTTONUP, 200, 100);
    EXPECT_EQ(host.form().Width(), Twips(SW));
    host.frame().SetBorderStyle(1);
    GripMouse(host, L"m_picRight", WM_MOUSEMOVE, 298, 100);
    GripMouse(host, L"m_picRight", WM_LBUTTONDOWN, 298, 100, MK_LBUTTON);
    EXPECT_EQ(host.frame().ResizeMode(), 9);
    GripMouse(host, L"m_picRight", WM_LBUTTONUP, 298, 100);
}

TEST_F(MovingResizing, TheBarDragsLeftOfTheButtonsAndHandsTheMouseToTheSystem) {
    struct Case {
        int x, y, moves;
    };
    for (const Case& c : {Case{50, 10, 1}, Case{233, 3, 1}, Case{234, 3, 0}, Case{50, H, 0}, Case{50, 100, 0}}) {
        FrameHost host{HouseLook()};
        host.Show();
        MoveWitness witness(host.form().hWnd());
        MouseAt(host, WM_LBUTTONDOWN, c.x, c.y, MK_LBUTTON);
        MouseAt(host, WM_MOUSEMOVE, c.x, c.y, MK_LBUTTON);
        EXPECT_EQ(witness.moves, c.moves) << c.x << "," << c.y;
        EXPECT_FALSE(witness.captureHeld) << c.x;
        MouseAt(host, WM_LBUTTONUP, c.x, c.y);
    }
}

// A move whose flags say the left button is down drags only after a left press on the bar that has not ended:
// the display can keep a release from the program (the click that closed a menu), and a drag that ended without
// one leaves the button held. A press on the bar keeps the mouse, so that its end always comes back.
TEST_F(MovingResizing, OnlyALeftPressSeenOnTheBarDrags) {
    struct Case {
        const char* before;
        std::function<void(FrameHost&)> steps;
        int moves;
    };
    const Case cases[] = {
        {"no press", [](FrameHost&) {}, 0},
        {"a press on the bar", [](FrameHost& host) { MouseAt(host, WM_LBUTTONDOWN, 60, 10, MK_LBUTTON); }, 1},
        {"the menu's Move, then a press on the bar",
         [](FrameHost& host) {
             host.frame().SystemMenu().Find(L"MnuSyst", 1)->Click.Raise();
             MouseAt(host, WM_LBUTTONDOWN, 60, 10, MK_LBUTTON);
         },
         1},
        {"a press on the bar and its release",
         [](FrameHost& host) {
             MouseAt(host, WM_LBUTTONDOWN, 60, 10, MK_LBUTTON);
             MouseAt(host, WM_LBUTTONUP, 60, 10);
         },
         0},
        {"a press below the bar", [](FrameHost& host) { MouseAt(host, WM_LBUTTONDOWN, 60, 100, MK_LBUTTON); }, 0},
        {"a press on the icon, which opens the menu",
         [](FrameHost& host) { MouseAt(host, WM_LBUTTONDOWN, 10, 10, MK_LBUTTON); }, 0},
        {"a right press on the bar", [](FrameHost& host) { MouseAt(host, WM_RBUTTONDOWN, 60, 10, MK_RBUTTON); }, 0},
        {"a press on the bar whose mouse another window took",
         [](FrameHost& host) {
             MouseAt(host, WM_LBUTTONDOWN, 60, 10, MK_LBUTTON);
             SetCapture(host.form().hWnd()); // as a menu or a box takes it
         },
         0},
        {"a press on the bar, then a move without the button",
         [](FrameHost& host) {
             MouseAt(host, WM_LBUTTONDOWN, 60, 10, MK_LBUTTON);
             MouseAt(host, WM_MOUSEMOVE, 200, 100);
         },
         0},
        {"a drag that has run",
         [](FrameHost& host) {
             MouseAt(host, WM_LBUTTONDOWN, 60, 10, MK_LBUTTON);
             MouseAt(host, WM_MOUSEMOVE, 70, 10, MK_LBUTTON);
         },
         1},
    };
    for (const Case& c : cases) {
        FrameHost host{HouseLook()};
        host.Show();
        MoveWitness witness(host.form().hWnd());
        c.steps(host);
        MouseAt(host, WM_MOUSEMOVE, 80, 12, MK_LBUTTON);
        MouseAt(host, WM_MOUSEMOVE, 90, 14, MK_LBUTTON);
        EXPECT_EQ(witness.moves, c.moves) << c.before;
        ReleaseCapture();
        SetCursorPos(700, 500);
    }
}

TEST_F(MovingResizing, TheNormalRectFollowsALeftMoveOfTheHost) {
    FrameHost host{HouseLook()};
    host.form().Move(Twips(40), Twips(30));
    MouseAt(host, WM_MOUSEMOVE, 100, 100, MK_LBUTTON);
    EXPECT_EQ(host.frame().NormalRect().left, static_cast<long>(Twips(40)));
    EXPECT_EQ(host.frame().NormalRect().top, static_cast<long>(Twips(30)));
}

} // namespace
} // namespace tarvolin::test
