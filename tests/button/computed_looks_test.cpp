/*
 * Draws whole buttons onto a fake site and checks the resulting pixels for the looks whose colours
 * are computed. A Rig owns the site and the button and drives the button into one Setup through
 * its own event and message methods; the tests then read single pixels or compare two snapshots.
 * Expected colours are worked out with Ramp, S and Half from a look's base colours. Beyond the
 * pixel table, the tests cover where focus marks appear, how the caption colour follows the state,
 * and when the window region is renewed.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/common/color_math.h"
#include "controls/common/ole_color.h"
#include "tests/button/fake_button_site.h"

namespace tarvolin::controls {
namespace {

using test::FakeSite;

constexpr OleColor kContainer = 0xD8E9EC;
constexpr long kWhite = 0xFFFFFF;

// Entry i of an n-step ramp, as the gradient fill computes it (n > 0).
long Ramp(long first, long last, int i, int n) {
    // Each channel is interpolated alone, multiplying before the division, which truncates toward
    // zero. From 0xF9 to 0xDB, entry 12 of 13 is 249 + (-30 * 12) / 13 = 249 - 27 = 222. The last
    // colour itself is reached only at i = n, so the ramp's direction can matter even at its
    // middle.
    long result = 0;
    for (long shift : {1L, 256L, 65536L}) {
        const long a = (first / shift) & 255, b = (last / shift) & 255;
        result += (a + ((b - a) * i) / n) * shift;
    }
    return result;
}

long S(long colour, float k) {
    return ShiftColor(colour, k);
}

long Half(long a, long b) {
    return BlendColorsHalf(a, b);
}

long Face() {
    // Looked up on each call because the system colour depends on the user's settings.
    return OleColorToRgb(kSystemButtonFace);
}

// Names the situation a Rig puts its button in before a test looks at the pixels. The Checked
// values differ in the pointer: away, over the button, or over it with the mouse button held down.
enum class Setup { Normal, Hot, Pressed, Checked, CheckedHot, CheckedDown, Disabled, Focused, Default };

struct Rig {
    FakeSite site;
    // Must stay declared after site: members are constructed in declaration order, and the button
    // is given the site when it is built.
    ButtonCore button{site};
    Rig(long style, Setup setup, int width = 75, int height = 25) : site(width, height) {
        // Set before the style, so that the button finds the container's colour from its first use
        // of the site on.
        site.ambientBack = kContainer;
        button.SetButtonStyle(style); // takes the look's default colours
        // Drops whatever setting the style added to the count, so that a test counts only the
        // region calls that follow.
        site.regions = 0;
        // Values written through this reference go straight into the button's properties, so the
        // Checked setup redraws by itself afterwards. The setups that hover write them first, so
        // the pointer events already draw a checked button.
        ButtonProperties& p = button.MutableProperties();
        switch (setup) {
        case Setup::Normal:
            button.RedrawButton();
            break;
        case Setup::Hot:
            Hover();
            break;
        case Setup::Pressed:
            // The press comes after a hover, as it does with a real mouse, so the button already
            // knows that the pointer is over it.
            Hover();
            button.MouseDown(1, 0, 10, 10);
            break;
        case Setup::Checked:
            p.CheckBoxMode = p.Value = true;
            button.RedrawButton();
            break;
        case Setup::CheckedHot:
            p.CheckBoxMode = p.Value = true;
            Hover();
            break;
        case Setup::CheckedDown:
            p.CheckBoxMode = p.Value = true;
            Hover();
            button.MouseDown(1, 0, 10, 10);
            break;
        case Setup::Disabled:
            button.SetEnabled(false);
            break;
        case Setup::Focused:
            // Both the active host and the focus are needed: SideGradientFocusNeedsAnActiveHost
            // shows that focus alone draws no mark.
            button.HookMessage(WM_ACTIVATE, WA_ACTIVE);
            button.GotFocus();
            button.RedrawButton();
            break;
        case Setup::Default:
            button.HookMessage(WM_ACTIVATE, WA_ACTIVE);
            // The ambient value has to change before the notification, which carries only the
            // property's name and leaves the button to ask the site for the value.
            site.displayAsDefault = true;
            button.AmbientChanged(L"DisplayAsDefault");
            break;
        }
    }
    void Hover() {
        // The pointer is reported by both routes, the control's event and the hooked window
        // message. The point (10, 10) lies inside all the sizes used here.
        button.MouseMove(0, 0, 10, 10);
        button.HookMessage(WM_MOUSEMOVE, 0);
    }
    COLORREF At(int x, int y) const { return site.surface.Pixel(x, y); }
    std::vector<COLORREF> Snapshot() const {
        std::vector<COLORREF> pixels;
        // Row by row, so the pixel at x, y has index y * width + x; ExpectOutlineOnly turns the
        // index back into a position on that basis.
        for (int y = 0; y < site.size.cy; ++y)
            for (int x = 0; x < site.size.cx; ++x)
                pixels.push_back(At(x, y));
        return pixels;
    }
};

// One pixel and the colour expected there. On a 75 x 25 button the last column is 74 and the last
// row 24, so x = 0 and y = 24 are on the outer frame, while x = 1, x = 73 and y = 23 are one pixel
// further in.
struct Probe {
    int x, y;
    long colour;
};

struct Case {
    const char* name;
    long style;
    Setup setup;
    std::function<std::vector<Probe>()> probes; // built late: some colours are the system's
};

// 75 x 25 pixels throughout: H / 2 = 12, H / 1.7 = 15, H / 2.7 = 9, H - H / 2.7 = 16.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {"rounded frame, normal", 2, Setup::Normal,
         [] {
             // f is the face colour that SetButtonStyle gives this look; the inner shades are
             // mostly shifts of it, while the frame is the fixed 0x743C00. At column 40 the probes
             // run from the lighter rows at the top through the face ramp to three ever darker
             // rows at the bottom.
             const long f = 0xE7EBEC;
             return std::vector<Probe>{{0, 10, 0x743C00},
                                       {40, 24, 0x743C00},
                                       {1, 1, S(0x743C00, 0.3f)},
                                       {73, 23, S(0x743C00, 0.3f)},
                                       {40, 1, Ramp(S(f, 0.2f), S(f, 0.08f), 1, 4)},
                                       {40, 12, Ramp(S(f, 0.07f), f, 12, 24)},
                                       {40, 21, S(f, -0.01f)},
                                       {40, 22, S(f, -0.05f)},
                                       {40, 23, S(f, -0.09f)},
                                       {73, 10, S(f, -0.08f)},
                                       {1, 10, 0xF3F5F6}};
         }},
        {"rounded frame, hot", 2, Setup::Hot,
         [] {
             return std::vector<Probe>{{40, 1, 0xCFF0FF}, {40, 2, 0x89D8FD}, {1, 10, 0x49BDF9}, {73, 10, 0x49BDF9},
                                       {2, 10, 0x7AD2FC}, {72, 10, 0x7AD2FC}, {40, 22, 0x30B3F8}, {40, 23, 0x0097E5},
                                       {0, 10, 0x743C00}};
         }},
        {"rounded frame, pressed", 2, Setup::Pressed,
         [] {
             // Pressing turns the shading round: the top and left inner lines are now the darker
             // ones, -0.16 and then -0.1, and the bottom row is lighter than the face.
             const long f = 0xE7EBEC;
             return std::vector<Probe>{{40, 10, S(f, -0.05f)}, {40, 1, S(f, -0.16f)}, {40, 2, S(f, -0.1f)},
                                       {40, 23, S(f, 0.07f)},  {1, 10, S(f, -0.16f)}, {2, 10, S(f, -0.1f)},
                                       {73, 10, S(f, 0.04f)},  {74, 10, 0x743C00}};
         }},
        {"rounded frame, focused: blue inner lines", 2, Setup::Focused,
         [] {
             return std::vector<Probe>{{40, 1, 0xFFE7CE}, {1, 10, 0xE6AF8E}, {73, 10, 0xE6AF8E}, {40, 23, 0xEE8269}};
         }},
        {"rounded frame, disabled", 2, Setup::Disabled,
         [] {
             // Here the frame and the corners are derived from the face too, and no longer from
             // 0x743C00.
             const long f = 0xE7EBEC;
             return std::vector<Probe>{{40, 10, S(f, 0.03f)}, {0, 10, S(f, -0.1f)}, {1, 1, S(f, 0.2f)}};
         }},
        {"silver, normal", 3, Setup::Normal, [] { return std::vector<Probe>{{0, 0, Face()}, {40, 10, Face()}}; }},
        {"silver, hot", 3, Setup::Hot,
         [] {
             // Rows 5 and 15 are entries 5 and 3 of two ramps of 11 steps, so the second starts at
             // row 12, which is H / 2. The three rows below 20 have fixed colours of their own,
             // each darker than the one above.
             return std::vector<Probe>{{40, 5, Ramp(0xFDFEFE, 0xEEF4F4, 5, 11)},
                                       {40, 15, Ramp(0xEEF4F4, 0xEAF1F1, 3, 11)},
                                       {40, 21, 0xE5EDEE},
                                       {40, 22, 0xD6E1E4},
                                       {40, 23, 0xC6D2D7},
                                       {73, 10, 0xE0E7EA},
                                       {72, 10, 0xEAF0F0},
                                       {0, 10, 0xC3CECE},
                                       {1, 1, S(0xC9D4D4, -0.05f)}};
         }},
        {"silver, pressed", 3, Setup::Pressed,
         [] {
             return std::vector<Probe>{{40, 10, 0xDDE4E5},
                                       {40, 1, S(0xD1DADC, -0.02f)},
                                       {40, 2, S(0xDAE1E3, -0.02f)},
                                       {40, 22, S(0xDEE5E6, 0.02f)},
                                       {40, 23, S(0xE5EAEB, 0.02f)},
                                       {0, 10, 0x929D9D},
                                       {1, 1, S(0xABB4B5, -0.2f)}};
         }},
        {"silver, checked", 3, Setup::Checked,
         [] {
             return std::vector<Probe>{{40, 10, 0xFEFEFE}, {0, 10, 0xAF987A}, {1, 1, S(0xC1B3A0, -0.2f)}};
         }},
        {"silver, checked and hot", 3, Setup::CheckedHot,
         [] {
             // The face stays 0xFEFEFE as when only checked; the hover case adds probes for the
             // lines along the right and the bottom.
             return std::vector<Probe>{{40, 10, 0xFEFEFE}, {73, 10, 0xEDF0F2}, {40, 23, 0xD8DEE4},
                                       {40, 22, 0xE8ECEF}, {40, 21, 0xF8F9FA}};
         }},
        {"silver, checked and held down", 3, Setup::CheckedDown,
         [] { return std::vector<Probe>{{40, 10, 0xDDE4E5}, {0, 10, 0x929D9D}}; }},
        {"soft blue, normal", 4, Setup::Normal,
         [] {
             // Row 5 is entry 4, because the upper ramp starts at row 1 under the white inner
             // line. The lower one starts at row 12, which makes row 15 its entry 3.
             const long f = 0xE3E3E3;
             return std::vector<Probe>{{0, 10, 0x707070},
                                       {1, 10, kWhite},
                                       {40, 5, Ramp(S(f, 0.05f), f, 4, 24)},
                                       {40, 15, Ramp(S(f, -0.02f), S(f, -0.15f), 3, 22)},
                                       {1, 1, 0xBE965F}};
         }},
        {"soft blue, hot", 4, Setup::Hot,
         [] {
             // The ramps at columns 3 and 71 mirror each other, and both are probed at entry 2 of
             // 4. Truncation still tells their directions apart: green runs from 238 to 247 and
             // gives 242 on the left, but 243 on the right, where it runs down from 247.
             return std::vector<Probe>{{40, 5, Ramp(0xFFF7E4, 0xFFF3DA, 4, 11)},
                                       {40, 15, Ramp(0xFFE9C1, 0xFDE1AE, 3, 22)},
                                       {3, 6, Ramp(0xFFEECD, 0xFFF7E4, 2, 4)},
                                       {71, 6, Ramp(0xFFF7E4, 0xFFEECD, 2, 4)},
                                       {3, 15, Ramp(0xFAD68F, S(0xFDE1AC, 0.01f), 2, 4)},
                                       {0, 10, 0xA77532},
                                       {1, 10, kWhite}};
         }},
        {"soft blue, pressed", 4, Setup::Pressed,
         [] {
             // Rows 1, 2 and 3 get lighter step by step until the flat face colour, which row 8
             // shows.
             return std::vector<Probe>{{40, 1, 0xB39C71},
                                       {40, 2, 0xD6C6A9},
                                       {40, 3, 0xECD9B9},
                                       {40, 8, 0xF6E4C2},
                                       {40, 15, 0xF0D29A},
                                       {0, 10, 0x5C411D},
                                       {1, 2, 0xCFB073},
                                       {3, 6, Ramp(S(0xE6C891, 0.02f), S(0xF6E4C2, -0.01f), 2, 4)},
                                       {71, 15, Ramp(S(0xF0D29A, -0.01f), S(0xDCAB4E, 0.02f), 2, 4)}};
         }},
        {"soft blue, default button", 4, Setup::Default,
         [] { return std::vector<Probe>{{0, 10, 0xA77532}, {1, 10, 0xFBD848}, {1, 1, 0xBE965F}}; }},
        {"soft blue, disabled", 4, Setup::Disabled,
         [] {
             // Everything disabled is a shift of the grey face, so no blue is left in the frame,
             // the inner line or the corners.
             const long f = 0xE3E3E3;
             return std::vector<Probe>{
                 {40, 10, S(f, 0.03f)}, {0, 10, S(f, -0.25f)}, {1, 10, S(f, 0.25f)}, {1, 1, S(f, -0.03f)}};
         }},
        {"glass, normal", 6, Setup::Normal,
         [] {
             // The bottom edge is darker than the sides, -0.25 against -0.2, and the pixel beside
             // the corner at (1, 24) keeps the sides' shade.
             const long f = 0xE1D6D5;
             return std::vector<Probe>{{40, 5, Ramp(kWhite, f, 5, 11)},
                                       {40, 18, f},
                                       {1, 10, kWhite},
                                       {73, 10, kWhite},
                                       {40, 1, kWhite},
                                       {0, 10, S(f, -0.2f)},
                                       {40, 24, S(f, -0.25f)},
                                       {1, 24, S(f, -0.2f)},
                                       {1, 1, S(f, 0.05f)}};
         }},
        {"glass, pressed", 6, Setup::Pressed,
         [] {
             // Row 18 is flat in the normal look but here is entry 6 of a 24-step ramp that starts
             // at row 12. The upper ramp still starts from white and ends at the darker face.
             const long f = 0xE1D6D5;
             return std::vector<Probe>{{40, 5, Ramp(kWhite, S(f, -0.1f), 5, 11)},
                                       {40, 18, Ramp(S(f, -0.1f), S(f, -0.05f), 6, 24)},
                                       {0, 10, S(f, -0.23f)},
                                       {40, 24, S(f, -0.4f)}};
         }},
        {"glass, disabled and pressed shows the normal look", 6, Setup::Disabled,
         [] { return std::vector<Probe>{{40, 18, 0xE1D6D5}, {0, 10, S(0xE1D6D5, -0.2f)}}; }},
        {"gold hover, normal", 7, Setup::Normal,
         [] {
             // The lower band starts at row 9, H / 2.7, and its ramp has 15 steps, H / 1.7. Row 12
             // is therefore entry 3.
             const long f = 0xFFD1AD;
             return std::vector<Probe>{{40, 4, Ramp(Half(S(f, 0.09f), kWhite), Half(S(f, 0.07f), f), 4, 8)},
                                       {40, 12, Ramp(f, S(f, 0.03f), 3, 15)},
                                       {0, 10, S(f, -0.34f)}};
         }},
        {"gold hover, hot", 7, Setup::Hot,
         [] {
             // Rows 8 and 9 lie on either side of the border between the bands, so a border moved
             // by one row would show here.
             return std::vector<Probe>{{40, 8, 0xACEAFF}, {40, 9, 0x67D7FF}, {40, 23, Ramp(0x67D7FF, 0x99E4FF, 14, 15)}};
         }},
        {"gold hover, pressed", 7, Setup::Pressed,
         [] {
             return std::vector<Probe>{{40, 1, Ramp(0x58C1FF, 0x51AFFF, 1, 8)}, {40, 9, 0x468FFF}};
         }},
        {"gold hover, checked, mouse away", 7, Setup::Checked,
         [] {
             // With the mouse away a checked button has its own colours; the next case shows the
             // upper ramp of the pressed look once the mouse is over it, with the frame unchanged.
             return std::vector<Probe>{{40, 1, Ramp(0xA9D9FF, 0x6FC0FF, 1, 8)}, {40, 9, 0x3FABFF}};
         }},
        {"gold hover, checked, mouse over", 7, Setup::CheckedHot,
         [] { return std::vector<Probe>{{40, 1, Ramp(0x58C1FF, 0x51AFFF, 1, 8)}, {0, 10, S(0xFFD1AD, -0.34f)}}; }},
        {"hover gradient, normal: flat", 8, Setup::Normal,
         [] { return std::vector<Probe>{{0, 10, Face()}, {40, 10, Face()}, {1, 1, Face()}}; }},
        {"hover gradient, hot", 8, Setup::Hot,
         [] {
             // The ramp has 22 steps from row 1, but it is cut off at row 15, H / 1.7. Row 14 is
             // still entry 13, while row 15 already has the end colour, so the jump between them
             // is expected.
             return std::vector<Probe>{{40, 5, Ramp(0xFDF9F1, 0xF8ECD0, 4, 22)},
                                       {40, 14, Ramp(0xFDF9F1, 0xF8ECD0, 13, 22)},
                                       {40, 15, 0xF8ECD0},
                                       {0, 10, 0xCA9E61},
                                       {1, 10, kWhite},
                                       {1, 1, S(0xCA9E61, 0.3f)}};
         }},
        {"hover gradient, pressed", 8, Setup::Pressed,
         [] { return std::vector<Probe>{{40, 5, Ramp(0xF1DEB0, 0xF9F1DB, 4, 22)}, {0, 10, 0xCA9E61}}; }},
        {"toolbar, normal", 9, Setup::Normal,
         [] { return std::vector<Probe>{{40, 5, Ramp(Half(S(Face(), 0.26f), kWhite), Face(), 5, 24)}}; }},
        {"toolbar, hot", 9, Setup::Hot, [] { return std::vector<Probe>{{40, 10, 0xEED2C1}, {0, 10, 0xC56A31}}; }},
        {"toolbar, pressed", 9, Setup::Pressed,
         [] { return std::vector<Probe>{{40, 10, 0xE2B598}, {0, 10, 0x6F4B4B}}; }},
        {"toolbar, checked", 9, Setup::Checked,
         [] { return std::vector<Probe>{{40, 10, 0xE8E6E1}, {0, 10, S(0x6F4B4B, 0.05f)}}; }},
        {"toolbar, checked and hot", 9, Setup::CheckedHot,
         [] { return std::vector<Probe>{{40, 10, 0xE2B598}, {0, 10, 0xC56A31}}; }},
        {"toolbar, checked and held down", 9, Setup::CheckedDown,
         [] { return std::vector<Probe>{{40, 10, 0xE8E6E1}}; }},
        {"banded, normal", 10, Setup::Normal,
         [] {
             // Two bands with the plain face between them: the upper ramp has 4 steps from row 0,
             // row 5 is the face itself, and the lower ramp has 23 steps from row 6, which makes
             // row 10 its entry 4.
             const long f = 0xFFD1AD;
             return std::vector<Probe>{{40, 2, Ramp(S(Half(f, kWhite), 0.1f), f, 2, 4)},
                                       {40, 5, f},
                                       {40, 10, Ramp(S(f, -0.05f), Half(kWhite, S(f, 0.1f)), 4, 23)},
                                       {0, 10, S(f, -0.33f)},
                                       {1, 1, S(f, -0.5f)}};
         }},
        {"banded, hot", 10, Setup::Hot,
         [] {
             // The upper band is built on a face lightened by 0.05, while the lower ramp still
             // starts from the unshifted f.
             const long f = 0xFFD1AD;
             return std::vector<Probe>{{40, 5, S(f, 0.05f)},
                                       {40, 2, Ramp(S(Half(S(f, 0.05f), kWhite), 0.15f), S(f, 0.05f), 2, 4)},
                                       {40, 10, Ramp(f, Half(kWhite, S(f, 0.15f)), 4, 23)},
                                       {0, 10, S(f, -0.28f)}};
         }},
        {"banded, pressed", 10, Setup::Pressed,
         [] {
             const long f = 0xFFD1AD;
             return std::vector<Probe>{{40, 5, S(f, -0.03f)},
                                       {40, 10, Ramp(S(f, -0.08f), Half(kWhite, S(f, 0.07f)), 4, 23)},
                                       {0, 10, S(f, -0.36f)},
                                       {1, 1, S(f, -0.5f)}};
         }},
        {"navy frame, normal: two halves, no frame", 13, Setup::Normal,
         [] {
             // Half of 25 is 12.5, which rounds to the even 12. The lower ramp then has 25 - 12 =
             // 13 steps from row 12, so the bottom row 24 is entry 12 and the end colour 0xDBC0A9
             // itself is not seen.
             return std::vector<Probe>{{40, 0, 0xFFEED7},
                                       {0, 0, 0xFFEED7},
                                       {40, 11, 0xFCE1CA},
                                       {40, 12, 0xF9DEC7},
                                       {40, 24, Ramp(0xF9DEC7, 0xDBC0A9, 12, 13)},
                                       {74, 24, Ramp(0xF9DEC7, 0xDBC0A9, 12, 13)}};
         }},
        {"navy frame, hot", 13, Setup::Hot,
         [] { return std::vector<Probe>{{40, 0, 0x800000}, {40, 1, Ramp(0xCCF4FF, 0x91D0FF, 1, 24)}}; }},
        {"navy frame, pressed", 13, Setup::Pressed,
         [] { return std::vector<Probe>{{0, 10, 0x800000}, {40, 1, Ramp(0x4E91FE, 0x8ED3FF, 1, 24)}}; }},
        {"navy frame, checked, mouse away", 13, Setup::Checked,
         [] { return std::vector<Probe>{{74, 10, 0x800000}, {40, 1, Ramp(0x8CD5FF, 0x55ADFF, 1, 24)}}; }},
        {"navy frame, checked, mouse over", 13, Setup::CheckedHot,
         [] { return std::vector<Probe>{{40, 24, 0x800000}, {40, 1, Ramp(0x4E91FE, 0x8ED3FF, 1, 24)}}; }},
        {"side gradient, normal", 15, Setup::Normal,
         [] {
             // This ramp runs across the button: column x is entry x of 75 - 1 = 74 steps, and
             // columns 0 and 74 are covered by the frame.
             return std::vector<Probe>{{0, 10, 0x7D807E},
                                       {40, 24, 0x7D807E},
                                       {1, 10, Ramp(0xE6CAA7, 0xFADEBB, 1, 74)},
                                       {73, 10, Ramp(0xE6CAA7, 0xFADEBB, 73, 74)}};
         }},
        {"side gradient, hot", 15, Setup::Hot,
         [] { return std::vector<Probe>{{1, 10, Ramp(0xE6CAA7, 0xFADEBB, 1, 74)}, {74, 10, 0x7D807E}}; }},
        {"side gradient, pressed", 15, Setup::Pressed,
         [] {
             // Pressing darkens both ends of the ramp and leaves the frame as it was.
             return std::vector<Probe>{{1, 10, Ramp(0xD9BD9A, 0xEED2AF, 1, 74)},
                                       {73, 10, Ramp(0xD9BD9A, 0xEED2AF, 73, 74)},
                                       {0, 10, 0x7D807E}};
         }},
        {"side gradient, checked", 15, Setup::Checked,
         [] { return std::vector<Probe>{{1, 10, Ramp(0xD9BD9A, 0xEED2AF, 1, 74)}}; }},
    };
    return cases;
}

TEST(ComputedLooks, PixelsAtTheFixedPlaces) {
    for (const Case& c : Cases()) {
        // A new Rig for each case keeps the state and the pixels of one from reaching the next.
        Rig rig(c.style, c.setup);
        for (const Probe& p : c.probes())
            EXPECT_EQ(rig.At(p.x, p.y), static_cast<COLORREF>(p.colour))
                << c.name << " at " << p.x << "," << p.y << std::hex << " got " << rig.At(p.x, p.y) << " want "
                << p.colour;
    }
}

TEST(ComputedLooks, NavyFrameHalvesRoundToEven) {
    // H 23: 11.5 rounds to 12, the lower ramp 12 rows from row 12.
    Rig low(13, Setup::Normal, 75, 23);
    // Truncating 11.5 to 11 would put the lower half's first colour on this row. Together with
    // height 25 in the table, where 12.5 goes down to 12, this pins rounding to even.
    EXPECT_EQ(low.At(40, 11), 0xFCE1CAu);
    EXPECT_EQ(low.At(40, 12), 0xF9DEC7u);
    // Row 22 is entry 22 - 12 = 10 of 23 - 12 = 11 steps.
    EXPECT_EQ(low.At(40, 22), static_cast<COLORREF>(Ramp(0xF9DEC7, 0xDBC0A9, 10, 11)));
    // H 26: 13 and 14 rows, the lower ramp's last row outside.
    Rig tall(13, Setup::Normal, 75, 26);
    EXPECT_EQ(tall.At(40, 12), 0xFCE1CAu);
    EXPECT_EQ(tall.At(40, 13), 0xF9DEC7u);
    EXPECT_EQ(tall.At(40, 25), static_cast<COLORREF>(Ramp(0xF9DEC7, 0xDBC0A9, 12, 13)));
}

// The pixels where two drawings differ all lie on the outline of rect, on each of its sides.
void ExpectOutlineOnly(const Rig& rig, const std::vector<COLORREF>& a, const std::vector<COLORREF>& b, RECT rect) {
    // The rectangle's right and bottom are exclusive, as usual for RECT: {2, 2, 73, 23} has its
    // outline on columns 2 and 72 and rows 2 and 22. Pixels on the outline may be equal in both
    // drawings, as in a dotted line, but each side needs at least one that differs.
    const int width = rig.site.size.cx;
    bool sides[4] = {};
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        const int x = static_cast<int>(i) % width, y = static_cast<int>(i) / width;
        const bool inside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
        const bool onEdge = x == rect.left || x == rect.right - 1 || y == rect.top || y == rect.bottom - 1;
        EXPECT_TRUE(inside && onEdge) << "pixel " << x << "," << y << " outside the outline";
        // The marks accumulate over all differing pixels, and a corner counts for both of its
        // sides.
        sides[0] |= y == rect.top;
        sides[1] |= y == rect.bottom - 1;
        sides[2] |= x == rect.left;
        sides[3] |= x == rect.right - 1;
    }
    for (bool side : sides)
        EXPECT_TRUE(side);
}

struct FocusCase {
    long style;
    RECT rect; // empty: no focus mark at all
};

TEST(ComputedLooks, FocusRectangles) {
    const FocusCase cases[] = {
        {2, {2, 2, 73, 23}},  {15, {3, 3, 72, 22}}, {3, {}},  {7, {}},
        {8, {}},              {9, {}},              {10, {}}, {13, {}},
    };
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(c.style);
        Rig rig(c.style, Setup::Focused);
        // The same button is drawn without and then with the mark, so state, size and colours are
        // equal and the mark is all that can differ.
        rig.button.MutableProperties().ShowFocusRect = false;
        rig.button.RedrawButton();
        const auto plain = rig.Snapshot();
        rig.button.MutableProperties().ShowFocusRect = true;
        rig.button.RedrawButton();
        // An entry of {} is all zeros and so counts as empty; the two drawings must then be
        // identical. The others are insets of the 75 x 25 button, by 2 pixels for style 2 and by 3
        // for style 15.
        if (IsRectEmpty(&c.rect))
            EXPECT_EQ(rig.Snapshot(), plain);
        else
            ExpectOutlineOnly(rig, plain, rig.Snapshot(), c.rect);
    }
}

TEST(ComputedLooks, SideGradientFocusNeedsAnActiveHost) {
    Rig rig(15, Setup::Normal);
    const auto plain = rig.Snapshot();
    rig.button.GotFocus();
    rig.button.RedrawButton();
    EXPECT_EQ(rig.Snapshot(), plain);
    // No RedrawButton follows: the activation must redraw by itself and still know of the focus
    // gained earlier.
    rig.button.HookMessage(WM_ACTIVATE, WA_ACTIVE);
    ExpectOutlineOnly(rig, plain, rig.Snapshot(), RECT{3, 3, 72, 22});
}

TEST(ComputedLooks, SoftBlueFocusRectangleOnlyWhenFocused) {
    // The Default setup activates the host and marks the button as default but never gives it the
    // focus, which separates the two conditions.
    Rig rig(4, Setup::Default);
    rig.button.MutableProperties().ShowFocusRect = true;
    rig.button.RedrawButton();
    const auto defaultOnly = rig.Snapshot();
    rig.button.MutableProperties().ShowFocusRect = false;
    rig.button.RedrawButton();
    EXPECT_EQ(rig.Snapshot(), defaultOnly); // the default frames, but no focus rectangle

    rig.button.MutableProperties().ShowFocusRect = true;
    // The default frames are already in defaultOnly, so gaining the focus may add nothing but the
    // outline, 2 pixels in from each edge.
    rig.button.GotFocus();
    rig.button.RedrawButton();
    ExpectOutlineOnly(rig, defaultOnly, rig.Snapshot(), RECT{2, 2, 73, 23});
}

TEST(ComputedLooks, GlassFocusAroundTheLastUnpressedCaption) {
    // Focused before the first layout: the caption rectangle is still empty and nothing shows.
    auto firstRedraw = [](FakeSite& site, ButtonCore& button, bool focused) {
        site.ambientBack = kContainer;
        ButtonProperties& p = button.MutableProperties();
        // The properties are written directly, so the look's default colours are not taken and the
        // face colour is given by hand. It also leaves the activation below as the first redraw.
        p.ButtonStyle = 6;
        p.BackColor = 0xE1D6D5;
        p.ShowFocusRect = true;
        p.Caption = L"OK";
        site.focused = focused;                     // the focus the host's activation finds on the button
        button.HookMessage(WM_ACTIVATE, WA_ACTIVE); // redraws, for the first time
    };
    // Two buttons that differ only in the focus. The mark is drawn around the caption rectangle
    // left by an earlier layout, so it can appear no sooner than the second redraw.
    FakeSite plainSite, focusedSite;
    ButtonCore plain(plainSite), focused(focusedSite);
    firstRedraw(plainSite, plain, false);
    firstRedraw(focusedSite, focused, true);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 75; ++x)
            ASSERT_EQ(focusedSite.surface.Pixel(x, y), plainSite.surface.Pixel(x, y)) << x << "," << y;

    // The next redraw marks the caption's rectangle, well inside the face.
    focused.RedrawButton();
    int differing = 0;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 75; ++x) {
            if (focusedSite.surface.Pixel(x, y) == plainSite.surface.Pixel(x, y)) continue;
            ++differing;
            EXPECT_TRUE(x > 10 && x < 64 && y > 2 && y < 22) << x << "," << y;
        }
    // Without this count the loop would also pass if no mark were drawn at all.
    EXPECT_GT(differing, 0);
}

TEST(ComputedLooks, SilverCaptionColourFollowsTheState) {
    Rig rig(3, Setup::Pressed);
    // The look writes its caption colour into the ForeColor property itself, so a reader of the
    // property sees it change with the state.
    EXPECT_EQ(rig.button.Properties().ForeColor, 0xFFFFFFu);
    // Releasing the button is not enough to get back to state 0, since the pointer is still over
    // it; the focus is dropped and the pointer leaves as well. The colour expected afterwards is
    // the system's text colour already resolved to RGB.
    rig.button.MouseUp(1, 0, 10, 10);
    rig.button.LostFocus();
    rig.button.HookMessage(WM_MOUSELEAVE, 0);
    EXPECT_EQ(rig.button.Input().ButtonState, 0);
    EXPECT_EQ(rig.button.Properties().ForeColor, static_cast<OleColor>(OleColorToRgb(kSystemButtonText)));
}

TEST(ComputedLooks, WhichLooksRenewTheRegion) {
    struct {
        long style;
        bool normal;
    } const cases[] = {{2, true}, {3, true}, {4, true}, {6, true}, {7, false},
                       {8, true}, {9, false}, {10, true}, {13, true}, {15, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        Rig rig(c.style, Setup::Hot);
        // Entering the hot state has not asked for a region, so the counts below start from zero.
        EXPECT_EQ(rig.site.regions, 0);
        // a new size makes the region differ, so a renewal shows as a call
        rig.site.size = {60, 20};
        rig.button.RedrawButton();
        // Even with a new size, a redraw in the hot state must leave the region alone; the renewal
        // waits for the normal look.
        EXPECT_EQ(rig.site.regions, 0);
        rig.button.HookMessage(WM_MOUSELEAVE, 0);
        // Confirms that leaving brought the button back to normal, since otherwise a count of 0
        // would say nothing about the look.
        ASSERT_EQ(rig.button.Input().ButtonState, 0);
        EXPECT_EQ(rig.site.regions, c.normal ? 1 : 0);
    }
}

} // namespace
} // namespace tarvolin::controls
