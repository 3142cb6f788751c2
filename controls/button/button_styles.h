#pragma once

#include <array>

#include "controls/common/ole_color.h"

namespace tarvolin::controls {

inline constexpr long kButtonStyleCount = 16; // looks 0 to 15; any other value paints no face

// What a ButtonStyle set brings. Colours pass OleColorToRgb when taken, so the system ones become
// the colour of that moment; fixed colours come back unchanged.
struct StyleDefaults {
    OleColor backColor;
    OleColor foreColor;
    bool showFocusRect;
};

inline constexpr std::array<StyleDefaults, kButtonStyleCount> kStyleDefaults{{
    {kSystemButtonFace, kSystemButtonText, true},  // 0
    {kSystemButtonFace, kSystemButtonText, true},  // 1
    {0xE7EBEC, kSystemButtonText, false},          // 2
    {kSystemButtonFace, kSystemButtonText, false}, // 3
    {0xE3E3E3, kSystemButtonText, false},          // 4: ShiftColor(0xD4D4D4, 0.06)
    {0xAA6D00, 0xFFFFFF, true},                    // 5: the house look
    {0xE1D6D5, kSystemButtonText, true},           // 6
    {0xFFD1AD, 0x8B4215, false},                   // 7
    {kSystemButtonFace, kSystemButtonText, false}, // 8
    {kSystemButtonFace, kSystemButtonText, false}, // 9
    {0xFFD1AD, 0x8B4215, false},                   // 10
    {kSystemButtonFace, kSystemButtonText, false}, // 11
    {kSystemButtonFace, kSystemButtonText, false}, // 12
    {0xFCE1CA, kSystemButtonText, false},          // 13
    {0xD0D0D0, kSystemButtonText, false},          // 14
    {0xE6CAA7, kSystemButtonText, true},           // 15
}};

// The window's shape: a plain rectangle, or a rounded one with this corner ellipse.
inline constexpr std::array<int, kButtonStyleCount> kRegionCorner{0, 0, 3, 4, 3, 0, 3, 0, 3, 0, 4, 0, 0, 0, 18, 0};

inline constexpr bool IsKnownStyle(long style) {
    return style >= 0 && style < kButtonStyleCount;
}

// The looks that draw a checked check box themselves rather than pressed.
inline constexpr bool DrawsOwnCheck(long style) {
    return style == 0 || style == 3 || style == 9;
}

// ButtonStyle 5's fixed colours: the three shadow bands, from the face outwards.
inline constexpr std::array<long, 3> kShadowBands{0x808080, 0xA0A0A0, 0xC0C0C0};
// ButtonStyle 0's pressed inner frame and the default-button frame.
inline constexpr long kEdgesPressedInner = 0x99A8AC;
inline constexpr long kBlack = 0x000000;
inline constexpr long kWhite = 0xFFFFFF;

} // namespace tarvolin::controls
