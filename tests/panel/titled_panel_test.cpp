// Titled panels in a real window under Wine: the usage-log window's two groups, ramps whose rows
// can be told apart, themes, settings, and the sizes at which parts of the drawing fall away.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/panel/titled_panel.h"
#include "forms/form.h"
#include "forms/intrinsic/intrinsic_kinds.h"
#include "forms/window_definition.h"
#include "tests/support/pixels.h"

namespace tarvolin::controls {
namespace {

using forms::PropertyBag;

constexpr forms::OleColor kButtonFaceIndex = 0x8000000F;
constexpr forms::OleColor kNoSuchColour = 0x80000040;
constexpr forms::OleColor kRampBorder = 0x00FF00;

// Pixel sizes at 15 twips a pixel.
constexpr double Twips(int pixels) {
    return pixels * 15.0;
}

const forms::WindowDefinition& HostTable() {
    static const forms::WindowDefinition table{
        .caption = L"Panels",
        .rect = {0, 0, 9000, 6000},
        .controls = {
            // the usage-log window's filter group: Theme 8 stored, its own colours shown
            {L"TitledPanel",
             L"Filter",
             -1,
             L"",
             {Twips(10), Twips(10), Twips(200), Twips(80)},
             PropertyBag{{L"headerlightcolor", 0x606060u},
                         {L"headerdarkcolor", 0x606060u},
                         {L"backlightcolor", 0xFFFFFFu},
                         {L"backdarkcolor", 0xFFFFFFu},
                         {L"bordercolor", 0x000000u},
                         {L"textcolor", 0xFFFFFFu},
                         {L"caption", L"查询条件"},
                         {L"theme", 8}}},
            {L"CheckBox", L"Check1", -1, L"Filter", {Twips(10), Twips(40), Twips(80), Twips(20)}, PropertyBag{}},
            // the button group: no header
            {L"TitledPanel",
             L"Buttons",
             -1,
             L"",
             {Twips(220), Twips(10), Twips(100), Twips(60)},
             PropertyBag{{L"backlightcolor", 0x0000C8u}, // red 200 ...
                         {L"backdarkcolor", 0x00008Du},  // ... to 141: one a row over 60 rows
                         {L"caption", L"选择按钮"},
                         {L"style", 1}}},
            // header blue 0 to 22 (one a row over 23 rows), body red 200 to 100 over 101 rows
            {L"TitledPanel",
             L"Ramp",
             -1,
             L"",
             {Twips(10), Twips(100), Twips(100), Twips(126)},
             PropertyBag{{L"headerlightcolor", 0x000000u},
                         {L"headerdarkcolor", 0x160000u},
                         {L"backlightcolor", 0x0000C8u},
                         {L"backdarkcolor", 0x000064u},
                         {L"bordercolor", kRampBorder},
                         {L"caption", L""}}},
        }};
    return table;
}

class PanelWindow : public ::testing::Test {
protected:
    void SetUp() override {
        forms::RegisterIntrinsicControlKinds();
        RegisterTitledPanel();
        form_ = std::make_unique<forms::Form>(L"Panels", HostTable());
        form_->Show();
        ramp_ = &form_->Get<TitledPanel>(L"Ramp");
        ramp_->PropertyChangedNotice.Connect([this](const std::wstring& name) { notices_.push_back(name); });
    }
    void TearDown() override {
        if (form_) form_->Unload();
    }

    static COLORREF At(const TitledPanel& panel, int x, int y) { return test::PixelOf(panel.SurfaceDC(), x, y); }
    static COLORREF ButtonFace() { return GetSysColor(COLOR_BTNFACE); }
    // Every pixel, to see that nothing changed.
    static std::vector<COLORREF> Picture(const TitledPanel& panel) {
        std::vector<COLORREF> all;
        for (int y = 0; y < panel.GetSurface().Height(); ++y)
            for (int x = 0; x < panel.GetSurface().Width(); ++x)
                all.push_back(At(panel, x, y));
        return all;
    }

    std::unique_ptr<forms::Form> form_;
    TitledPanel* ramp_ = nullptr;
    std::vector<std::wstring> notices_;
};

TEST_F(PanelWindow, TilesBorderHeaderAndBodyWithTheHeaderShown) {
    ASSERT_EQ(ramp_->ScaleWidth(), 100);
    ASSERT_EQ(ramp_->ScaleHeight(), 126);
    EXPECT_EQ(ramp_->HeaderStripWidth(), 98);
    EXPECT_EQ(ramp_->BodyHolderHeight(), 101);
    // the outermost ring is border, corners included
    for (const POINT p : {POINT{0, 0}, POINT{99, 0}, POINT{0, 125}, POINT{99, 125}, POINT{50, 0}, POINT{50, 125},
                          POINT{0, 12}, POINT{99, 12}, POINT{0, 60}, POINT{99, 60}})
        EXPECT_EQ(At(*ramp_, p.x, p.y), kRampBorder) << p.x << "," << p.y;
    // header rows 1 to 23 from x 1 to 98
    for (int y = 1; y <= 23; ++y) {
        EXPECT_EQ(At(*ramp_, 1, y), RGB(0, 0, y - 1)) << y;
        EXPECT_EQ(At(*ramp_, 98, y), RGB(0, 0, y - 1)) << y;
    }
    // body from the light colour in row 24 to the dark one in row 124
    for (int y = 24; y <= 124; ++y) {
        EXPECT_EQ(At(*ramp_, 1, y), RGB(224 - y, 0, 0)) << y;
        EXPECT_EQ(At(*ramp_, 98, y), RGB(224 - y, 0, 0)) << y;
    }
}

TEST_F(PanelWindow, WithoutABorderTheRowsUnderItShow) {
    ramp_->SetBorderColor(kNoSuchColour);
    EXPECT_EQ(At(*ramp_, 0, 30), RGB(194, 0, 0)); // the body runs from x 0 ...
    EXPECT_EQ(At(*ramp_, 98, 30), RGB(194, 0, 0));
    EXPECT_EQ(At(*ramp_, 99, 30), ButtonFace());   // ... to the right border, left out
    EXPECT_EQ(At(*ramp_, 50, 125), RGB(99, 0, 0)); // one step past the dark colour
    EXPECT_EQ(At(*ramp_, 0, 5), ButtonFace());     // beside the strip: the back colour

    TitledPanel& buttons = form_->Get<TitledPanel>(L"Buttons");
    buttons.SetBorderColor(kNoSuchColour);
    EXPECT_EQ(At(buttons, 50, 0), RGB(200, 0, 0));  // light in the top row ...
    EXPECT_EQ(At(buttons, 50, 59), RGB(141, 0, 0)); // ... dark in the bottom row
    EXPECT_EQ(At(buttons, 99, 30), RGB(170, 0, 0)); // right across
}

TEST_F(PanelWindow, WithoutAHeaderTheBodyFillsThePanel) {
    const TitledPanel& buttons = form_->Get<TitledPanel>(L"Buttons");
    EXPECT_EQ(At(buttons, 0, 0), 0xDCC1ADu); // the default border
    EXPECT_EQ(At(buttons, 99, 59), 0xDCC1ADu);
    for (int y = 1; y <= 58; ++y)
        for (int x : {1, 20, 50, 98})
            EXPECT_EQ(At(buttons, x, y), RGB(200 - y, 0, 0)) << x << "," << y; // no caption either
}

TEST_F(PanelWindow, TheLogWindowsFilterGroupShowsItsStoredColoursNotItsTheme) {
    const TitledPanel& filter = form_->Get<TitledPanel>(L"Filter");
    EXPECT_EQ(filter.Theme(), 8);
    EXPECT_EQ(filter.HeaderLightColor(), 0x606060u);
    EXPECT_EQ(filter.Caption(), L"查询条件");
    EXPECT_EQ(At(filter, 0, 0), 0x000000u);
    EXPECT_EQ(At(filter, 198, 12), 0x606060u); // the strip, right of the caption
    EXPECT_EQ(At(filter, 100, 60), 0xFFFFFFu);
    // the caption is drawn in the strip in its colour (which glyph pixels, is the font's affair)
    bool captionDrawn = false;
    for (int y = 1; y <= 23 && !captionDrawn; ++y)
        for (int x = 11; x < 80 && !captionDrawn; ++x)
            captionDrawn = At(filter, x, y) != 0x606060u;
    EXPECT_TRUE(captionDrawn);
    // its contained control sits on it
    const forms::Control& check = *form_->FindControl(L"Check1");
    EXPECT_EQ(GetParent(check.hWnd()), filter.hWnd());
}

TEST_F(PanelWindow, AThemeSetsSixColoursThroughTheirSetters) {
    ramp_->SetTheme(3);
    EXPECT_EQ(notices_, (std::vector<std::wstring>{L"Theme", L"HeaderLightColor", L"HeaderDarkColor", L"BackLightColor",
                                                   L"BackDarkColor", L"BorderColor", L"TextColor"}));
    EXPECT_EQ(ramp_->Theme(), 3);
    EXPECT_EQ(ramp_->HeaderLightColor(), 0xE0EAE8u);
    EXPECT_EQ(ramp_->HeaderDarkColor(), 0xC2D6D1u);
    EXPECT_EQ(ramp_->BackLightColor(), 0xF4F8F7u);
    EXPECT_EQ(ramp_->BackDarkColor(), 0xE7EFEDu);
    EXPECT_EQ(ramp_->BorderColor(), 0xBCD3CDu);
    EXPECT_EQ(ramp_->TextColor(), 0x324741u);
    EXPECT_EQ(At(*ramp_, 50, 1), 0xE0EAE8u);
    EXPECT_EQ(At(*ramp_, 50, 23), 0xC2D6D1u);
    EXPECT_EQ(At(*ramp_, 50, 24), 0xF4F8F7u);
    EXPECT_EQ(At(*ramp_, 50, 124), 0xE7EFEDu);
    EXPECT_EQ(At(*ramp_, 50, 125), 0xBCD3CDu);

    // a colour set afterwards keeps the theme's number
    ramp_->SetBorderColor(0x0000FF);
    EXPECT_EQ(ramp_->Theme(), 3);
    EXPECT_EQ(At(*ramp_, 0, 60), 0x0000FFu);
    EXPECT_EQ(notices_.back(), L"BorderColor");
}

TEST_F(PanelWindow, AThemeOutsideTheTableIsOnlyKept) {
    const std::vector<COLORREF> before = Picture(*ramp_);
    for (const std::int32_t theme : {12, -1}) {
        notices_.clear();
        ramp_->SetTheme(theme);
        EXPECT_EQ(ramp_->Theme(), theme);
        EXPECT_EQ(notices_, std::vector<std::wstring>{L"Theme"});
        EXPECT_EQ(ramp_->HeaderDarkColor(), 0x160000u);
        EXPECT_EQ(Picture(*ramp_), before) << theme;
    }
}

TEST_F(PanelWindow, SettersStoreWhatTheyAreGivenNoticeAndRedraw) {
    ramp_->SetStyle(7); // any value but 0 hides the strip
    EXPECT_EQ(ramp_->Style(), 7);
    EXPECT_EQ(At(*ramp_, 50, 1), RGB(199, 0, 0)); // body over 126 rows from red 200
    ramp_->SetStyle(0);
    ramp_->SetBackLightColor(0x8000000D); // a system colour stays one, and is drawn translated
    ramp_->SetBackDarkColor(0x8000000D);
    EXPECT_EQ(ramp_->BackLightColor(), 0x8000000Du);
    EXPECT_EQ(At(*ramp_, 50, 60), GetSysColor(COLOR_HIGHLIGHT));
    ramp_->SetCaption(L"x");
    ramp_->SetCaption(L"x"); // unchanged, still noticed
    EXPECT_EQ(notices_, (std::vector<std::wstring>{L"Style", L"Style", L"BackLightColor", L"BackDarkColor", L"Caption",
                                                   L"Caption"}));
}

TEST_F(PanelWindow, AColourThatCannotBeTranslatedLeavesItsPartAsItWas) {
    ramp_->SetBackDarkColor(kNoSuchColour);
    EXPECT_EQ(At(*ramp_, 50, 24), ButtonFace()); // the body keeps the back colour
    EXPECT_EQ(At(*ramp_, 50, 124), ButtonFace());
    EXPECT_EQ(At(*ramp_, 0, 60), kRampBorder);

    ramp_->SetHeaderLightColor(0x0000FF);
    EXPECT_EQ(At(*ramp_, 50, 1), 0x0000FFu);
    ramp_->SetHeaderDarkColor(kNoSuchColour); // the strip keeps its last picture
    EXPECT_EQ(At(*ramp_, 50, 1), 0x0000FFu);
    EXPECT_EQ(At(*ramp_, 50, 23), RGB(0, 0, 22));
    ramp_->SetBorderColor(kButtonFaceIndex); // the border takes system colours without translation
    EXPECT_EQ(At(*ramp_, 0, 60), ButtonFace());
}

struct SizeCase {
    const char* what;
    int height;
    int bodyHolder;
    std::vector<std::pair<POINT, COLORREF>> pixels;
};

TEST_F(PanelWindow, SmallPanelsDropWhatDoesNotFit) {
    const std::vector<SizeCase> cases{
        // the strip covers the bottom border, as a child strip would
        {"20 high", 20, 0, {{{50, 19}, RGB(0, 0, 18)}, {{0, 19}, kRampBorder}, {{99, 10}, kRampBorder}}},
        // a body span of one line draws nothing
        {"26 high", 26, 1, {{{50, 24}, 0}, {{50, 25}, kRampBorder}, {{50, 23}, RGB(0, 0, 22)}}},
        // a span of none still draws its one line, in the light colour
        {"27 high", 27, 2, {{{50, 24}, RGB(200, 0, 0)}, {{50, 25}, RGB(100, 0, 0)}, {{50, 26}, kRampBorder}}},
    };
    for (const SizeCase& c : cases) {
        ramp_->SetHeight(Twips(c.height));
        ASSERT_EQ(ramp_->ScaleHeight(), c.height) << c.what;
        EXPECT_EQ(ramp_->BodyHolderHeight(), c.bodyHolder) << c.what;
        for (const auto& [at, colour] : c.pixels)
            EXPECT_EQ(At(*ramp_, at.x, at.y), colour ? colour : ButtonFace()) << c.what << " " << at.x << "," << at.y;
    }
}

TEST_F(PanelWindow, ResizingToNoWidthRedrawsWithoutLayingOut) {
    ramp_->SetWidth(0);
    EXPECT_EQ(ramp_->ScaleWidth(), 0);
    EXPECT_EQ(ramp_->HeaderStripWidth(), 98); // the strip keeps its width
    ramp_->SetWidth(Twips(60));
    EXPECT_EQ(ramp_->HeaderStripWidth(), 58);
    EXPECT_EQ(At(*ramp_, 58, 5), RGB(0, 0, 4));
    EXPECT_EQ(At(*ramp_, 59, 5), kRampBorder);
}

TEST_F(PanelWindow, SavesOnlyWhatDiffersFromTheDefaults) {
    const TitledPanel& filter = form_->Get<TitledPanel>(L"Filter");
    PropertyBag saved;
    filter.WriteProperties(saved);
    std::vector<std::wstring> keys;
    for (const PropertyBag::Entry& entry : saved.Entries())
        keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"HeaderLightColor", L"HeaderDarkColor", L"BackLightColor",
                                               L"BackDarkColor", L"BorderColor", L"TextColor", L"Caption", L"Theme"}));
    EXPECT_EQ(saved.ReadLong(L"theme", 0), 8);
    EXPECT_EQ(saved.ReadString(L"caption", L""), L"查询条件");
}

TEST_F(PanelWindow, ANewInstanceTakesTheDefaultsAndItsDesignedSize) {
    auto& added = static_cast<TitledPanel&>(form_->AddControl(std::make_unique<TitledPanel>(), L"Added"));
    EXPECT_EQ(added.Caption(), L"TitledPanel");
    EXPECT_EQ(added.Style(), 0);
    EXPECT_EQ(added.Theme(), 0);
    EXPECT_EQ(added.HeaderLightColor(), 0xF7E0D3u);
    EXPECT_EQ(added.HeaderDarkColor(), 0xEDC5A7u);
    EXPECT_EQ(added.BackLightColor(), 0xFCF4EFu);
    EXPECT_EQ(added.BackDarkColor(), 0xFAE8DCu);
    EXPECT_EQ(added.BorderColor(), 0xDCC1ADu);
    EXPECT_EQ(added.TextColor(), 0x7B2D02u);
    EXPECT_EQ(added.Width(), 2475);
    EXPECT_EQ(added.Height(), 1920);
    PropertyBag saved;
    added.WriteProperties(saved);
    EXPECT_TRUE(saved.Entries().empty());
    EXPECT_EQ(At(added, 160, 1), 0xF7E0D3u);
    EXPECT_EQ(At(added, 160, 126), 0xFAE8DCu);
}

} // namespace
} // namespace tarvolin::controls
