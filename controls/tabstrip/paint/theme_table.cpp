/*
 * Resets a strip's colours to a theme's scheme. A table holds one row for each colour field and
 * one column for each theme; ApplyThemeScheme walks the rows and stores the theme's column, then
 * adds the settings that only theme 4 has.
 */
#include "controls/tabstrip/strip/tab_strip_look.h"

#include <array>
#include <optional>

namespace tarvolin::controls::tabstrip {
namespace {

constexpr OleColor S(int index) {
    return SystemColor(index);
}
// Marks a cell that leaves the field alone, so an earlier theme's colour can remain: after theme
// 2, theme 1 keeps the strip background S(22).
constexpr std::nullopt_t kept = std::nullopt;

constexpr int kThemes = 5;

// The member pointer lets one loop write all the fields.
struct SchemeRow {
    OleColor TabStripLook::*color;
    std::array<std::optional<OleColor>, kThemes> value; // by theme 0 to 4
};

// COLOR_INACTIVECAPTION 3, BTNFACE 15, BTNSHADOW 16, GRAYTEXT 17, BTNTEXT 18, BTNHIGHLIGHT 20,
// 3DDKSHADOW 21, 3DLIGHT 22.
constexpr std::array<SchemeRow, 14> kSchemes{{
    {&TabStripLook::ActiveTabBackStartColor, {S(15), 0xFBFDFB, S(15), 0xF8F8F8, 0xE7F8FB}},
    {&TabStripLook::ActiveTabBackEndColor, {S(15), 0xFBFDFB, S(15), kept, 0xDCEDF0}},
    {&TabStripLook::ActiveTabForeColor, {S(18), S(18), S(18), 0xA76D50, S(18)}},
    {&TabStripLook::InActiveTabBackStartColor, {S(15), 0xFFFFFF, S(22), 0xE5E5E5, 0xDCEDF0}},
    {&TabStripLook::InActiveTabBackEndColor, {S(15), 0xEAF0F0, S(22), kept, 0xCBDCDF}},
    {&TabStripLook::InActiveTabForeColor, {S(18), S(18), S(17), 0x909090, S(18)}},
    {&TabStripLook::TabStripBackColor, {kept, kept, S(22), S(15), kept}},
    {&TabStripLook::DisabledTabBackColor, {S(15), S(15), S(15), S(15), S(15)}},
    {&TabStripLook::DisabledTabForeColor, {S(21), 0xA0A0A0, S(21), S(21), 0xA0A0A0}},
    {&TabStripLook::OuterBorderColor, {S(21), 0x9B9C91, S(20), 0x909090, 0xA8B9BC}},
    {&TabStripLook::TopLeftInnerBorderColor, {S(20), kept, kept, kept, S(20)}},
    {&TabStripLook::BottomRightInnerBorderColor, {S(16), kept, S(16), kept, S(16)}},
    {&TabStripLook::HoverColor, {kept, 0x3BC7FF, kept, kept, kept}},
    {&TabStripLook::FocusedColor, {kept, 0xEE8269, kept, kept, kept}},
}};

} // namespace

void ApplyThemeScheme(long theme, TabStripLook& look) {
    if (theme < 0 || theme >= kThemes) return;
    for (const SchemeRow& row : kSchemes) {
        // Tests whether the cell has a value, not the colour itself, so black (0) would be stored
        // too.
        if (const auto& value = row.value[static_cast<std::size_t>(theme)]) look.*row.color = *value;
    }
    // These settings stay in force when another theme is applied later, as no other branch resets
    // them.
    if (theme == 4) {
        // fixed at the time of the reset from the system's inactive title-bar colour
        look.HoverColor = static_cast<OleColor>(OffsetColor(S(3), 16));
        look.FocusedColor = static_cast<OleColor>(OffsetColor(S(3), -16));
        look.PictureMaskColor = 0xFF00FF;
        look.PictureSize = 0;
        look.UseFocusedColor = true;
        look.UseMaskColor = true;
        look.UseThemeDetection = false;
    }
}

} // namespace tarvolin::controls::tabstrip
