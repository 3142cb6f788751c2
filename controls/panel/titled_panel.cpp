/*
 * Holds the panel's properties and moves them to and from a property bag. A setter stores its
 * value, then Changed announces the name and redraws the whole panel from the stored fields.
 * Loading and initialising write the fields directly instead, with no announcement or redraw, and
 * leave the drawing to a later layout or setter. A theme is a shortcut that writes the six
 * colours, which can afterwards be changed one by one without altering the stored theme number.
 */
#include "controls/panel/titled_panel.h"

#include "controls/common/ole_color.h"
#include "forms/control_kinds.h"
#include "forms/font.h"

namespace tarvolin::controls {

namespace {

// A new instance, in twips: 165 x 128 pixels.
constexpr double kNewWidthTwips = 2475;
constexpr double kNewHeightTwips = 1920;
// Also the value a saved window leaves out, so changing it changes the caption of panels stored
// with the default. The initialiser of caption_ in the class repeats the text and has to match.
constexpr const wchar_t* kDefaultCaption = L"TitledPanel";

} // namespace

TitledPanel::TitledPanel()
    : captionFont_(forms::Font({.name = L"宋体", .size = 9, .bold = true, .charset = GB2312_CHARSET}).CreateHandle()),
      captionColor_(kSystemButtonText) {
    SetControlContainer(true);
    SetCanGetFocus(false); // a panel only holds controls, as a frame does
    GetSurface().SetBackColor(kSystemButtonFace);
    header_.SetBackColor(kSystemButtonFace);
    // LayOut resizes the strip only when the panel has a width, so the strip gets its designed
    // size here for any redraw before that.
    header_.Resize(headerWidth_, kHeaderHeight);
}

// The value must be stored before this call, because the redraw reads the fields.
void TitledPanel::Changed(const wchar_t* name) {
    PropertyChanged(name);
    RedrawPanel();
}

// Every setter stores what it is given, unchecked and even when unchanged.
void TitledPanel::SetBackDarkColor(forms::OleColor New_BackDarkColor) {
    colors_.BackDarkColor = New_BackDarkColor;
    Changed(L"BackDarkColor");
}

void TitledPanel::SetBackLightColor(forms::OleColor New_BackLightColor) {
    colors_.BackLightColor = New_BackLightColor;
    Changed(L"BackLightColor");
}

// Announces two names and draws twice; the first drawing still has the old dark colour. With both
// ends equal, every gradient step is 0 and the body is plain.
void TitledPanel::SetBackColor(forms::OleColor color) {
    SetBackLightColor(color);
    SetBackDarkColor(color);
}

void TitledPanel::SetBorderColor(forms::OleColor New_BorderColor) {
    colors_.BorderColor = New_BorderColor;
    Changed(L"BorderColor");
}

void TitledPanel::SetCaption(std::wstring New_Caption) {
    caption_ = std::move(New_Caption);
    Changed(L"Caption");
}

void TitledPanel::SetHeaderDarkColor(forms::OleColor New_HeaderDarkColor) {
    colors_.HeaderDarkColor = New_HeaderDarkColor;
    Changed(L"HeaderDarkColor");
}

void TitledPanel::SetHeaderLightColor(forms::OleColor New_HeaderLightColor) {
    colors_.HeaderLightColor = New_HeaderLightColor;
    Changed(L"HeaderLightColor");
}

void TitledPanel::SetStyle(std::int32_t New_Style) {
    style_ = New_Style;
    Changed(L"Style");
}

void TitledPanel::SetTextColor(forms::OleColor New_TextColor) {
    // The caption takes this colour in DrawPanelHeader, which runs only for style 0. A colour set
    // while the strip is hidden therefore shows once Style returns to 0.
    colors_.TextColor = New_TextColor;
    Changed(L"TextColor");
}

void TitledPanel::SetTheme(std::int32_t New_Theme) {
    theme_ = New_Theme;
    // Announced without Changed, since the colour setters do the redrawing. A theme outside the
    // table is stored and announced, but changes no colour and draws nothing.
    PropertyChanged(L"Theme");
    ApplyPanelTheme();
}

// Each colour goes through its setter, so a theme notices six names and draws six times.
void TitledPanel::ApplyPanelTheme() {
    // The negative test has to precede the cast below, which would turn -1 into a huge index.
    if (theme_ < 0 || theme_ >= static_cast<std::int32_t>(panel::kPanelThemes.size())) return;
    const panel::PanelColors& row = panel::kPanelThemes[static_cast<std::size_t>(theme_)];
    SetHeaderLightColor(row.HeaderLightColor);
    SetHeaderDarkColor(row.HeaderDarkColor);
    SetBackLightColor(row.BackLightColor);
    SetBackDarkColor(row.BackDarkColor);
    SetBorderColor(row.BorderColor);
    SetTextColor(row.TextColor);
}

void TitledPanel::InitProperties() {
    colors_ = panel::kDefaultPanelColors;
    caption_ = kDefaultCaption;
    style_ = 0;
    theme_ = 0;
    // Only an instance with neither width nor height gets the default size; one already given
    // either keeps what it has.
    if (Width() == 0 && Height() == 0) Move(Left(), Top(), kNewWidthTwips, kNewHeightTwips);
}

// The stored colours are what the panel shows: the stored Theme is kept, not applied.
void TitledPanel::ReadProperties(const forms::PropertyBag& settings) {
    UserControl::ReadProperties(settings);
    const panel::PanelColors& d = panel::kDefaultPanelColors;
    colors_.HeaderLightColor = settings.ReadColor(L"HeaderLightColor", d.HeaderLightColor);
    colors_.HeaderDarkColor = settings.ReadColor(L"HeaderDarkColor", d.HeaderDarkColor);
    colors_.BackLightColor = settings.ReadColor(L"BackLightColor", d.BackLightColor);
    colors_.BackDarkColor = settings.ReadColor(L"BackDarkColor", d.BackDarkColor);
    colors_.BorderColor = settings.ReadColor(L"BorderColor", d.BorderColor);
    colors_.TextColor = settings.ReadColor(L"TextColor", d.TextColor);
    caption_ = settings.ReadString(L"Caption", kDefaultCaption);
    style_ = settings.ReadLong(L"Style", 0);
    theme_ = settings.ReadLong(L"Theme", 0);
}

void TitledPanel::WriteProperties(forms::PropertyBag& settings) const {
    UserControl::WriteProperties(settings);
    const panel::PanelColors& d = panel::kDefaultPanelColors;
    // A value equal to its default is left out, so each default here must be the one
    // ReadProperties falls back on; otherwise an omitted value would come back changed.
    settings.Write(L"HeaderLightColor", colors_.HeaderLightColor, d.HeaderLightColor);
    settings.Write(L"HeaderDarkColor", colors_.HeaderDarkColor, d.HeaderDarkColor);
    settings.Write(L"BackLightColor", colors_.BackLightColor, d.BackLightColor);
    settings.Write(L"BackDarkColor", colors_.BackDarkColor, d.BackDarkColor);
    settings.Write(L"BorderColor", colors_.BorderColor, d.BorderColor);
    settings.Write(L"TextColor", colors_.TextColor, d.TextColor);
    settings.Write(L"Caption", caption_, std::wstring(kDefaultCaption));
    settings.Write(L"Style", style_, 0);
    settings.Write(L"Theme", theme_, 0);
}

void RegisterTitledPanel() {
    forms::RegisterControlKind<TitledPanel>(L"TitledPanel");
}

} // namespace tarvolin::controls
