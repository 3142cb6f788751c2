#include <gtest/gtest.h>

#include <windows.h>

#include "forms/control_kinds.h"
#include "forms/form.h"
#include "forms/intrinsic/intrinsic_kinds.h"
#include "forms/intrinsic/label.h"
#include "forms/window_definition.h"
#include "tests/support/screen.h"
#include "tests/support/wait.h"

namespace tarvolin::forms {
namespace {

using test::ScreenPixel;

// A windowed control that fills itself with one colour and counts the presses it gets.
class Swatch : public Control {
public:
    COLORREF color = 0;
    int presses = 0;

    void Repaint(COLORREF newColor) {
        color = newColor;
        InvalidateRect(hWnd(), nullptr, FALSE);  // a repaint of this window alone
    }

protected:
    void CreateWindowIn(HWND parent, const RECT& pixels) override {
        CreateHandle(0, RegisterWindowClass(L"TarvolinTestSwatch", 0), L"", ChildStyle(), pixels, parent);
    }
    void ReadProperties(const PropertyBag& settings) override {
        color = static_cast<COLORREF>(settings.ReadLong(L"Color", 0));
    }
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_PAINT) {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hWnd(), &paint);
            HBRUSH brush = CreateSolidBrush(color);
            FillRect(dc, &paint.rcPaint, brush);
            DeleteObject(brush);
            EndPaint(hWnd(), &paint);
            return 0;
        }
        if (msg == WM_LBUTTONDOWN) ++presses;
        return Control::HandleMessage(msg, wParam, lParam);
    }
};

constexpr COLORREF kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00, kYellow = 0x00FFFF;

// Under and Over overlap in their middle square; the label, listed last, overlaps Over's lower right.
const WindowDefinition kOverlapping{
    .caption = L"叠放",
    .rect = {1500, 1500, 4500, 4500},
    .controls = {
        {L"Swatch", L"Under", -1, L"", {0, 0, 1500, 1500}, {{L"Color", kRed}}},
        {L"Swatch", L"Over", -1, L"", {750, 750, 1500, 1500}, {{L"Color", kBlue}}},
        {L"Label", L"Note", -1, L"", {1500, 1500, 1500, 1500}, {{L"BackColor", kYellow}}},
        {L"Swatch", L"Aside", -1, L"", {3300, 0, 750, 750}, {{L"Color", kGreen}}},
    },
};

class Stacking : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterIntrinsicControlKinds();
        RegisterControlKind<Swatch>(L"Swatch");
    }
    void SetUp() override {
        form.Show();
        SetForegroundWindow(form.hWnd());
    }
    void TearDown() override { form.Unload(); }

    // A point of the form's client area, given in twips, on the screen.
    POINT At(double x, double y) const {
        const RECT pixels = forms::PixelRect({x, y, 0, 0});
        return test::OnScreen(form.hWnd(), pixels.left, pixels.top);
    }
    // Waits until the screen shows colour at a point where only one control lies: that window has been
    // drawn, and the screen shows the rest of its drawing too.
    bool Shows(POINT at, COLORREF colour) const {
        return test::PumpUntil([&] { return ScreenPixel(at) == colour; });
    }

    Swatch& Named(const wchar_t* name) const { return form.Get<Swatch>(name); }

    Form form{L"Overlapping", kOverlapping};
};

TEST_F(Stacking, TheLaterControlOfATableLiesAboveTheEarlierOne) {
    Swatch &under = Named(L"Under"), &over = Named(L"Over");
    const POINT underOnly = At(375, 375), overlap = At(1125, 1125), overOnly = At(1875, 1200);
    const POINT noteOnly = At(2625, 2625), overAndNote = At(1875, 1875);
    ASSERT_TRUE(Shows(underOnly, kRed));
    ASSERT_TRUE(Shows(overOnly, kBlue));
    ASSERT_TRUE(Shows(noteOnly, kYellow));
    EXPECT_EQ(ScreenPixel(overlap), kBlue);
    EXPECT_EQ(ScreenPixel(overAndNote), kBlue) << "a label lies under every window, as if painted on its container";

    // the earlier one paints again: clipped by the one above it
    under.Repaint(kGreen);
    ASSERT_TRUE(Shows(underOnly, kGreen));
    EXPECT_EQ(ScreenPixel(overlap), kBlue);

    // the click on the overlap reaches the one on top
    test::ClickAt(overlap);
    EXPECT_TRUE(test::PumpUntil([&] { return over.presses == 1; }));
    EXPECT_EQ(under.presses, 0);
    // a label lets the mouse through to the window under it
    test::ClickAt(overAndNote);
    EXPECT_TRUE(test::PumpUntil([&] { return over.presses == 2; }));

    // ZOrder still moves a control within its layer
    over.ZOrder(1);
    ASSERT_TRUE(test::PumpUntil([&] { return ScreenPixel(overlap) == kGreen; }));
    form.Get<Label>(L"Note").ZOrder(0);
    under.Repaint(kRed);
    ASSERT_TRUE(Shows(underOnly, kRed));
    EXPECT_EQ(ScreenPixel(overAndNote), kBlue);
}

TEST_F(Stacking, TabFollowsTheTableWhateverTheStacking) {
    const HWND under = Named(L"Under").hWnd(), over = Named(L"Over").hWnd(), aside = Named(L"Aside").hWnd();
    Named(L"Under").SetFocus();
    for (HWND next : {over, aside, under}) {  // the label takes no focus; from the last round to the first
        form.FocusNextControl(true);
        EXPECT_EQ(GetFocus(), next);
    }
    form.FocusNextControl(false);
    EXPECT_EQ(GetFocus(), aside);
}

} // namespace
} // namespace tarvolin::forms
