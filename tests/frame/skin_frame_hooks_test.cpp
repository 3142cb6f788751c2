// What the frame does with the messages its hooks deliver: activation and system-colour changes
// repaint, the close command and Alt+F4 unload the host, and nothing is left behind.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "controls/common/hook_hub.h"
#include "controls/frame/frame_gdi.h"
#include "tests/frame/frame_fixture.h"

namespace tarvolin::test {
namespace {

using forms::PropertyBag;
using forms::UnloadMode;

// A COLORREF holds red in its low byte, so this is pure red, unlike either band colour expected
// below; a mark that survives fails the comparison.
constexpr COLORREF kMark = 0x0000FF;

class FrameHooks : public FrameTest {
protected:
    // A mark on the bar's dark band that only a repaint takes away.
    static void Mark(FrameHost& host) { SetPixel(host.frame().SurfaceDC(), 100, 20, kMark); }
};

TEST_F(FrameHooks, ActivationSetsTheStateByWParamAndRepaintsEveryTime) {
    FrameHost host{HouseLook()};
    ASSERT_TRUE(host.frame().Hooked());
    struct Step {
        WPARAM wParam;
        bool active;
        COLORREF band;
    };
    // The order matters, because a step with the minimised flag in its high word is expected to
    // keep the state of the step before it: the second stays active after the first, and the
    // fourth stays inactive although its low word says WA_CLICKACTIVE.
    const Step steps[] = {
        {WA_ACTIVE, true, 0x606060},
        {MAKEWPARAM(WA_ACTIVE, 1), true, 0x606060}, // minimised: the state stays
        {WA_INACTIVE, false, 0x898989},
        {MAKEWPARAM(WA_CLICKACTIVE, 1), false, 0x898989},
        {MAKEWPARAM(WA_INACTIVE, 1), false, 0x898989},
        {WA_CLICKACTIVE, true, 0x606060},
    };
    for (const Step& step : steps) {
        // Marked anew before each message, so that a step which leaves the state and the colour as
        // they were still has to prove its repaint.
        Mark(host);
        host.SendHost(WM_ACTIVATE, step.wParam);
        EXPECT_EQ(host.frame().HostActive(), step.active) << step.wParam;
        EXPECT_EQ(host.At(100, 20), step.band) << step.wParam;
    }
}

TEST_F(FrameHooks, ASystemColourChangeReadsTheVisualStyleAgainAndRepaintsWithTheBackColour) {
    FrameHost host{PropertyBag{{L"themecolor", 6}, {L"style", 5}, {L"backcolorstyle", 1}}};
    host.Activate(true);
    EXPECT_EQ(host.At(100, 20), 0x9C6113u);
    // The seams read this when they are called, so the change reaches the frame only once
    // something makes it ask again; here that is the message on the next line.
    VisualStyle() = {true, true, L"Metallic"};
    host.SendHost(WM_SYSCOLORCHANGE);
    EXPECT_EQ(host.At(100, 20), 0x6F5F5Fu);
    EXPECT_EQ(host.At(150, 150), 0xFBF4F4u) << "forced: the light colour as the background";
}

TEST_F(FrameHooks, TwoHundredActivationsLeaveOnePersistentPictureAndNoMoreObjects) {
    FrameHost host{HouseLook(), {}, L"宽带连接"};
    host.Activate(true);
    // Counted after a first activation, so that the baseline already holds what one painted frame
    // keeps.
    const std::size_t objects = controls::frame::LiveFrameGdiObjects();
    const forms::Surface& surface = std::as_const(host.frame()).GetSurface();
    // A weak pointer watches the first picture without owning it; a shared one would keep it alive
    // and spoil both the expiry check and the owner count below.
    const std::weak_ptr<const forms::Picture> first = surface.Picture();
    ASSERT_FALSE(first.expired());
    for (int i = 0; i < 200; ++i)
        host.Activate(i % 2 == 0);
    EXPECT_EQ(controls::frame::LiveFrameGdiObjects(), objects);
    EXPECT_TRUE(first.expired()) << "each refresh replaces the picture";
    ASSERT_NE(surface.Picture(), nullptr);
    EXPECT_EQ(surface.Picture().use_count(), 1);
}

TEST_F(FrameHooks, TheHooksGoWithTheFrame) {
    const std::size_t hubs = controls::LiveHookHubs();
    const std::size_t objects = controls::frame::LiveFrameGdiObjects();
    {
        FrameHost host{HouseLook()};
        // Counted as a difference from the start, so hubs held elsewhere do not matter.
        EXPECT_EQ(controls::LiveHookHubs(), hubs + 2) << "its own window and the host's";
        host.form().RemoveControl(host.frame());
        EXPECT_EQ(controls::LiveHookHubs(), hubs) << "the host window keeps no hook of a removed frame";
    }
    {
        FrameHost host{HouseLook()};
        // The second way out: the form is unloaded with the frame still on it, and the counts are
        // checked after the host is gone.
        host.form().Unload();
    }
    EXPECT_EQ(controls::LiveHookHubs(), hubs);
    EXPECT_EQ(controls::frame::LiveFrameGdiObjects(), objects);
}

// A host that refuses to close from its control menu, as the main window hides instead.
struct Unloads {
    // The handler holds this object's address, so the record must neither move nor be destroyed
    // while the form can still raise QueryUnload.
    explicit Unloads(FrameHost& host) {
        host.form().QueryUnload.Connect([this](bool& cancel, UnloadMode mode) {
            modes.push_back(mode);
            cancel = mode == UnloadMode::ControlMenu;
        });
    }
    std::vector<UnloadMode> modes;
};

TEST_F(FrameHooks, TheCloseCommandUnloadsTheHostWhateverItsLowBits) {
    for (const WPARAM command : {WPARAM{SC_CLOSE}, WPARAM{SC_CLOSE | 3}}) {
        FrameHost host{HouseLook()};
        Unloads unloads(host);
        host.SendHost(WM_SYSCOMMAND, command);
        EXPECT_FALSE(host.loaded()) << command;
        // The refused ControlMenu query comes first and the unload by Code follows it, so the host
        // closes in spite of its refusal.
        EXPECT_EQ(unloads.modes, (std::vector<UnloadMode>{UnloadMode::ControlMenu, UnloadMode::Code})) << command;
    }
    FrameHost host{PropertyBag{{L"closebutton", false}}};
    Unloads unloads(host);
    host.SendHost(WM_SYSCOMMAND, SC_CLOSE | 3);
    EXPECT_TRUE(host.loaded()) << "no Close button: the host's own answer stands";
    EXPECT_EQ(unloads.modes, std::vector<UnloadMode>{UnloadMode::ControlMenu});
    // Locals are destroyed in reverse order, and this host is still loaded: the Unload in its
    // destructor would otherwise call a handler whose record no longer exists.
    host.form().QueryUnload.Clear(); // the record goes before the host
}

TEST_F(FrameHooks, AltF4OnTheFrameUnloadsTheHostWhileTheCloseButtonIsShown) {
    struct Case {
        bool closeButton;
        int shift;
        bool unloads;
    };
    for (const Case& c : {Case{true, 4, true}, Case{true, 6, true}, Case{true, 5, true}, Case{true, 0, false},
                          Case{false, 4, false}}) {
        FrameHost host{PropertyBag{{L"closebutton", c.closeButton}}};
        SetModifiers(c.shift);
        // Windows sends a key pressed with Alt as WM_SYSKEYDOWN, so bit 4 of shift picks the
        // message; 6 and 5 add another modifier to Alt and must still unload.
        SendMessageW(host.frame().hWnd(), c.shift & 4 ? WM_SYSKEYDOWN : WM_KEYDOWN, VK_F4, 0);
        SetModifiers(0);
        EXPECT_EQ(host.loaded(), !c.unloads) << c.closeButton << " " << c.shift;
    }
}

} // namespace
} // namespace tarvolin::test
