// The title bar as painted on the frame's surface, and once as the screen shows it: the house look's
// rows, the border and its corners, the icon and where the caption starts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/handles.h"
#include "tests/frame/frame_fixture.h"
#include "tests/support/pixels.h"

namespace tarvolin::test {
namespace {

constexpr COLORREF D = 0x606060, S = 0x303030, L = 0xFFFFFF, kIconColour = 0x0000FF;
constexpr COLORREF kWashedDark = 0x898989; // D while the host is inactive
constexpr int H = 31, SW = 300, SH = 200;
// The caption's right edge: 12 left of the leftmost caption button (300 - 3 - 3 x 21).
constexpr int kCaptionRight = 222;

// A 16 x 16 opaque icon of one colour, owned by the test.
class SolidIcon {
public:
    SolidIcon() {
        MemoryBitmap colour(16, 16);
        RECT all{0, 0, 16, 16};
        platform::unique_hbrush brush(CreateSolidBrush(kIconColour));
        FillRect(colour.dc(), &all, brush.get());
        const BYTE zeros[32] = {};
        platform::unique_hbitmap mask(CreateBitmap(16, 16, 1, 1, zeros));
        platform::unique_hbitmap copy(CreateCompatibleBitmap(colour.dc(), 16, 16));
        {
            platform::unique_hdc target(CreateCompatibleDC(colour.dc()));
            platform::SelectedObject selected(target.get(), copy.get());
            BitBlt(target.get(), 0, 0, 16, 16, colour.dc(), 0, 0, SRCCOPY);
        }
        ICONINFO info{TRUE, 0, 0, mask.get(), copy.get()};
        icon_.reset(CreateIconIndirect(&info));
    }
    HICON get() const { return icon_.get(); }

private:
    platform::unique_hicon icon_;
};

class FramePaint : public FrameTest {
protected:

    // The first column from `from` in the solid band (rows 9 to 30) that is not the band's colour.
    static int FirstMark(FrameHost& host, int from, int to = SW, COLORREF band = D) {
        for (int x = from; x < to; ++x)
            for (int y = 9; y < H; ++y)
                if (host.At(x, y) != band) return x;
        return -1;
    }
    static int LastMark(FrameHost& host, int before) {
        for (int x = before - 1; x >= 0; --x)
            for (int y = 9; y < H; ++y)
                if (host.At(x, y) != D) return x;
        return -1;
    }
    // Where the same text in the frame's own font, drawn from `left` by the system alone, first marks the band.
    static int ReferenceMark(const SkinFrame& frame, const std::wstring& text, int left, COLORREF bandColour = D) {
        MemoryBitmap band(SW, 40);
        RECT all{0, 0, SW, 40};
        platform::unique_hbrush brush(CreateSolidBrush(bandColour));
        FillRect(band.dc(), &all, brush.get());
        platform::SelectedObject font(band.dc(), GetCurrentObject(frame.SurfaceDC(), OBJ_FONT));
        SetBkMode(band.dc(), TRANSPARENT);
        SetTextColor(band.dc(), L);
        RECT rect{left, 4, kCaptionRight, H};
        DrawTextW(band.dc(), text.c_str(), static_cast<int>(text.size()), &rect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        for (int x = left; x < SW; ++x)
            for (int y = 9; y < H; ++y)
                if (band.Pixel(x, y) != bandColour) return x;
        return -1;
    }
};

TEST_F(FramePaint, TheHouseLookPaintsItsTitleRowsBorderAndCorners) {
    FrameHost host{HouseLook()}; // no caption: nothing drawn over the rows
    host.Activate(true);
    ASSERT_EQ(host.frame().TitleBarHeight(), H);
    for (const int x : {0, 5, 100, 230, 299}) {
        EXPECT_EQ(host.At(x, 0), L) << x;
        EXPECT_EQ(host.At(x, 1), 0xE5E5E5u) << x;
        for (int y = 2; y <= 7; ++y) {
            const COLORREF above = host.At(x, y - 1), here = host.At(x, y);
            EXPECT_TRUE(GetRValue(here) < GetRValue(above) && here == RGB(GetRValue(here), GetRValue(here), GetRValue(here)))
                << x << "," << y << ": grey, darker row by row";
        }
        EXPECT_EQ(host.At(x, 7), 0xB2B2B2u) << x;
        EXPECT_EQ(host.At(x, 8), 0xAFAFAFu) << x;
        for (int y = 9; y < H; ++y)
            EXPECT_EQ(host.At(x, y), D) << x << "," << y;
    }
    // the row under the bar: the shaded line between the dark ends
    for (const int x : {0, 4, 295, 299})
        EXPECT_EQ(host.At(x, H), D) << x;
    for (const int x : {5, 150, 294})
        EXPECT_EQ(host.At(x, H), S) << x;

    const COLORREF back = GetSysColor(COLOR_BTNFACE);
    const struct {
        int x, y;
        COLORREF colour;
    } border[] = {{0, 100, D},   {1, 100, D},   {2, 100, S},   {3, 100, back}, {296, 100, back}, {297, 100, S},
                  {298, 100, D}, {299, 100, D}, {150, 199, D}, {150, 198, D},  {150, 197, S},    {150, 196, back},
                  // the corners under the bar
                  {2, 32, D},    {3, 32, D},    {4, 32, S},    {2, 33, D},     {3, 33, S},
                  {297, 32, D},  {296, 32, D},  {295, 32, S},  {297, 33, D},   {296, 33, S}};
    for (const auto& p : border)
        EXPECT_EQ(host.At(p.x, p.y), p.colour) << p.x << "," << p.y;
    EXPECT_LT(GetRValue(host.At(150, 32)), GetRValue(back)) << "the shadow under the bar";
    EXPECT_EQ(host.At(150, 39), back);
}

TEST_F(FramePaint, EveryStyleHasItsBarAndKeepsTheBorder) {
    // black to red, no shadow: the row under the bar shows the bar's own edge
    constexpr COLORREF black = 0x000000, red = 0x0000FF;
    const COLORREF back = GetSysColor(COLOR_BTNFACE);
    struct Case {
        std::int32_t style;
        long height;
        std::vector<std::pair<POINT, COLORREF>> pixels;
    };
    const Case cases[] = {
        {0, 31, {{{150, 30}, 0x09}, {{150, 31}, back}}}, // Style 0 draws no edge line
        {1, 41, {{{133, 2}, black}, {{135, 4}, red}, {{165, 2}, black}, {{167, 4}, red}, {{150, 41}, black}}},
        {2, 31, {{{150, 9}, black}, {{150, 29}, black}, {{150, 31}, black}}},
        {3, 31, {{{150, 0}, 0xF7}, {{150, 30}, 0x08}, {{150, 31}, black}}},
        {4, 31, {{{150, 5}, 0xF6}, {{150, 30}, 0x09}, {{150, 31}, black}}},
        {7, 31, {{{150, 0}, back}, {{150, 15}, back}, {{150, 31}, black}}}, // no background at all
    };
    for (const Case& c : cases) {
        FrameHost host{forms::PropertyBag{{L"themecolor", 5}, {L"colorfrom", 0x000000u}, {L"colorto", 0x0000FFu},
                                          {L"titlebarshadow", false}}};
        host.Activate(true);
        host.frame().SetStyle(c.style);
        EXPECT_EQ(host.frame().TitleBarHeight(), c.height) << c.style;
        for (const auto& [at, colour] : c.pixels)
            EXPECT_EQ(host.At(at.x, at.y), colour) << c.style << " " << at.x << "," << at.y;
        EXPECT_EQ(host.At(0, 100), black) << c.style << " the border";
    }
}

TEST_F(FramePaint, TheCaptionStartsAtNineOrAfterTheHostsIconAndIsShortenedToFit) {
    const std::wstring caption = L"HHHH";
    FrameHost host{HouseLook(), {}, caption};
    host.Activate(true);
    EXPECT_EQ(host.frame().BarCaption(), caption);
    EXPECT_EQ(FirstMark(host, 0), ReferenceMark(host.frame(), caption, 9));

    SolidIcon icon;
    host.form().SetIcon(icon.get());
    host.frame().RefreshFrame();
    for (const POINT p : {POINT{9, 9}, POINT{24, 9}, POINT{9, 24}, POINT{24, 24}})
        EXPECT_EQ(host.At(p.x, p.y), kIconColour) << p.x << "," << p.y;
    for (const POINT p : {POINT{8, 9}, POINT{25, 9}, POINT{9, 25}})
        EXPECT_EQ(host.At(p.x, p.y), D) << p.x << "," << p.y;
    EXPECT_EQ(FirstMark(host, 25), ReferenceMark(host.frame(), caption, 31));

    host.form().SetCaption(std::wstring(80, L'H'));
    host.frame().RefreshFrame();
    EXPECT_GT(LastMark(host, kCaptionRight + 6), kCaptionRight - 20) << "shortened to the room it has";
    EXPECT_EQ(FirstMark(host, kCaptionRight + 6, kCaptionRight + 12), -1) << "nothing beyond it up to the buttons";

    host.form().Unload();
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon.get(), &info)) << "the host's icon is drawn, never destroyed";
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
}

// Minimised, the host has no client area and the frame no width, and the activation changes that come meanwhile
// repaint it so; a host restored without the activation (one held behind a box or a window) gets no repaint but
// its resize, which must draw the whole bar again.
TEST_F(FramePaint, AHostRestoredWithoutTheActivationShowsItsIconAndCaption) {
    const std::wstring caption = L"HHHH";
    FrameHost host{HouseLook(), {}, caption};
    SolidIcon icon;
    host.form().SetIcon(icon.get());
    host.Show();
    host.Activate(true);
    for (bool deactivatedWhileMinimised : {false, true}) {
        const HWND window = host.form().hWnd();
        ShowWindow(window, SW_SHOWMINNOACTIVE);
        ASSERT_TRUE(IsIconic(window));
        if (deactivatedWhileMinimised) host.Activate(false);
        ShowWindow(window, SW_SHOWNOACTIVATE);
        ASSERT_FALSE(IsIconic(window));
        Pump();
        const COLORREF band = deactivatedWhileMinimised ? kWashedDark : D;
        EXPECT_EQ(host.At(9, 9), kIconColour) << deactivatedWhileMinimised;
        EXPECT_EQ(host.At(24, 24), kIconColour) << deactivatedWhileMinimised;
        EXPECT_EQ(host.At(25, 20), band) << deactivatedWhileMinimised;
        EXPECT_EQ(FirstMark(host, 25, SW, band), ReferenceMark(host.frame(), caption, 31, band))
            << deactivatedWhileMinimised;
    }
    host.form().Unload();
}

TEST_F(FramePaint, TheScreenShowsTheBarWashedOutWhenTheHostLosesTheActivation) {
    FrameHost host{HouseLook()};
    host.Show();
    host.Activate(true);
    platform::WindowDC screen(nullptr);
    POINT origin{0, 0};
    ClientToScreen(host.form().hWnd(), &origin);
    const auto shown = [&](int x, int y) { return PixelOf(screen.get(), origin.x + x, origin.y + y); };
    const auto waitFor = [&](COLORREF colour) {
        const DWORD start = GetTickCount();
        while (shown(100, 20) != colour && GetTickCount() - start < 20000) {
            Pump();
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        }
        return shown(100, 20);
    };
    EXPECT_EQ(waitFor(D), D);
    host.Activate(false);
    EXPECT_EQ(waitFor(kWashedDark), kWashedDark);
    EXPECT_EQ(shown(100, 0), L);
    EXPECT_EQ(shown(0, 100), kWashedDark);
    EXPECT_EQ(shown(150, H), 0x454545u); // the washed dark colour, shaded
}

} // namespace
} // namespace tarvolin::test
