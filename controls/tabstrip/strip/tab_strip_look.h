#pragma once

#include "controls/tabstrip/paint/tab_colors.h"

namespace tarvolin::controls {

// The values the tab strip holds for its properties, each exactly as it was set: a system colour
// stays a system colour, and a font is a value that only its setter changes.
struct TabStripLook {
    OleColor ActiveTabBackEndColor = 0;
    OleColor ActiveTabBackStartColor = 0;
    forms::FontDescription ActiveTabFont;
    OleColor ActiveTabForeColor = 0;
    long ActiveTabHeight = 0;
    OleColor BackColor = 0; // the page colour the painters leave behind; saved, never public
    OleColor BottomRightInnerBorderColor = 0;
    OleColor DisabledTabBackColor = 0;
    OleColor DisabledTabForeColor = 0;
    OleColor FocusedColor = 0;
    forms::FontDescription Font; // the font the painters select for each caption
    OleColor ForeColor = 0;
    OleColor HoverColor = 0;
    OleColor InActiveTabBackEndColor = 0;
    OleColor InActiveTabBackStartColor = 0;
    forms::FontDescription InActiveTabFont;
    OleColor InActiveTabForeColor = 0;
    long InActiveTabHeight = 0;
    OleColor OuterBorderColor = 0;
    long PictureAlign = 0;
    OleColor PictureMaskColor = 0;
    long PictureSize = 0;
    bool ShowFocusRect = false;
    OleColor TabStripBackColor = 0;
    long TabStyle = 0;
    long TabTheme = 0;
    OleColor TopLeftInnerBorderColor = 0;
    bool UseControlBox = false;
    bool UseFocusedColor = false;
    bool UseMaskColor = false;
    bool UseMouseWheelScroll = false;
    bool UseThemeDetection = false;
    long XRadius = 0;
    long YRadius = 0;
};

namespace tabstrip {

// Writes a theme's colour scheme (and the few flags theme 4 fixes) straight into the values;
// what a theme keeps stays as it is, and a theme outside 0 to 4 writes nothing.
void ApplyThemeScheme(long theme, TabStripLook& look);

} // namespace tabstrip

} // namespace tarvolin::controls
