/*
 * Takes property changes for the button. Most setters store the new value in props_, have the
 * button redrawn or resized, and then tell the site which property changed, so whatever the change
 * leads to is settled before the notice goes out. Mouse pointer and icon are the exception: the
 * site holds them and props_ has no copy. The two helpers at the end derive state from a property,
 * the access key from Caption and the colours from ButtonStyle, so they run after that property is
 * stored.
 */
#include "controls/button/button_access_key.h"
#include "controls/button/button_core.h"
#include "controls/button/button_styles.h"
#include "forms/error.h"

#include <cstdint>

namespace tarvolin::controls {

void ButtonCore::SetBackColor(OleColor colour) {
    props_.BackColor = colour;
    RedrawButton();
    site_.PropertyChanged(L"BackColor");
}

// The style is stored first because SetStyleDefaultColors reads it from props_. Colours and
// focus-rectangle choice set earlier are replaced by the style's own, so a caller that wants
// others sets them after the style.
void ButtonCore::SetButtonStyle(long style) {
    props_.ButtonStyle = style;
    SetStyleDefaultColors();
    ApplyButtonRegion();
    RedrawButton();
    site_.PropertyChanged(L"ButtonStyle");
}

void ButtonCore::SetCaption(std::wstring caption) {
    props_.Caption = std::move(caption);
    AssignAccessKey();
    RedrawButton();
    site_.PropertyChanged(L"Caption");
}

void ButtonCore::SetCaptionAlign(long align) {
    props_.CaptionAlign = align;
    RedrawButton();
    site_.PropertyChanged(L"CaptionAlign");
}

// Value keeps its value: leaving check-box mode only shows the normal look.
void ButtonCore::SetCheckBoxMode(bool on) {
    props_.CheckBoxMode = on;
    if (!on) in_.ButtonState = 0;
    RedrawButton();
    site_.PropertyChanged(L"Value");
    site_.PropertyChanged(L"CheckBoxMode");
}

// Not compared with the old value: the monitor sets it five times a second, and each set redraws
// the surface only (the window region stays as it is).
void ButtonCore::SetEnabled(bool enabled) {
    props_.Enabled = enabled;
    site_.SetControlEnabled(enabled);
    RedrawButton();
    site_.PropertyChanged(L"Enabled");
}

void ButtonCore::SetForeColor(OleColor colour) {
    props_.ForeColor = colour;
    site_.SetControlForeColor(colour);
    Resize();
    site_.PropertyChanged(L"ForeColor");
}

void ButtonCore::SetHandPointer(bool on) {
    props_.HandPointer = on;
    site_.PropertyChanged(L"HandPointer");
}

void ButtonCore::SetMaskColor(OleColor colour) {
    props_.MaskColor = colour;
    RedrawButton();
    site_.PropertyChanged(L"MaskColor");
}

void ButtonCore::SetPicture(forms::PicturePtr picture) {
    props_.Picture = std::move(picture);
    // The reference belongs to the picture loaded from the settings. Clearing it keeps
    // WriteProperties from saving the former picture in place of the new one.
    pictureSource_ = {};
    if (!props_.Picture) {
        Resize();
        return;
    }
    RedrawButton();
    site_.PropertyChanged(L"Picture");
}

void ButtonCore::SetPictureHover(forms::PicturePtr picture) {
    // Without a main picture the hover picture serves as both. It is copied here, not moved,
    // because the hover slot still needs it below.
    if (!props_.Picture) {
        props_.Picture = picture;
        pictureSource_ = {};
        site_.PropertyChanged(L"Picture");
    }
    props_.PictureHover = std::move(picture);
    pictureHoverSource_ = {};
    if (!props_.PictureHover) {
        Resize();
        return;
    }
    RedrawButton();
    site_.PropertyChanged(L"PictureHover");
}

void ButtonCore::SetPictureAlign(long align) {
    props_.PictureAlign = align;
    if (props_.Picture) RedrawButton();
    site_.PropertyChanged(L"PictureAlign");
}

void ButtonCore::SetPictureSize(long size) {
    props_.PictureSize = size;
    RedrawButton();
    site_.PropertyChanged(L"PictureSize");
}

void ButtonCore::SetShowFocusRect(bool show) {
    props_.ShowFocusRect = show;
    site_.PropertyChanged(L"ShowFocusRect");
}

void ButtonCore::SetUseMaskColor(bool on) {
    props_.UseMaskColor = on;
    if (props_.Picture) RedrawButton();
    site_.PropertyChanged(L"UseMaskColor");
}

// Outside check-box mode there is no value to hold: the set only shows the normal look.
void ButtonCore::SetValue(bool value) {
    if (!props_.CheckBoxMode) {
        in_.ButtonState = 0;
        RedrawButton();
        return;
    }
    props_.Value = value;
    // Only clearing touches ButtonState. A set value needs no pressed state, since drawing takes
    // the pressed look from CheckBoxMode and Value together.
    if (!value) in_.ButtonState = 0;
    RedrawButton();
    site_.PropertyChanged(L"Value");
}

void ButtonCore::SetMousePointer(long pointer) {
    // Checked before the cast, which would turn 32768 into -32768. On a throw the pointer is
    // unchanged and no notice is sent.
    if (pointer < INT16_MIN || pointer > INT16_MAX)
        throw forms::RuntimeError(forms::kOverflow, forms::RuntimeError::StandardDescription(forms::kOverflow));
    site_.SetControlMousePointer(static_cast<std::int16_t>(pointer));
    site_.PropertyChanged(L"MousePointer");
}

// Icon and pointer change together, so an earlier MousePointer is lost: with pointer 11, setting
// an icon gives 99, and an empty icon then gives 0, not 11.
void ButtonCore::SetMouseIcon(forms::PictureRef icon) {
    constexpr std::int16_t kDefaultPointer = 0, kCustomPointer = 99;
    site_.SetControlMouseIcon(icon);
    site_.SetControlMousePointer(icon ? kCustomPointer : kDefaultPointer);
    site_.PropertyChanged(L"MouseIcon");
}

void ButtonCore::AssignAccessKey() {
    const auto key = AccessKeyOf(props_.Caption);
    accessKeys_ = key ? std::wstring(1, *key) : std::wstring();
}

// Writes props_ directly, with no redraw or notice; SetButtonStyle does both afterwards.
void ButtonCore::SetStyleDefaultColors() {
    const long style = props_.ButtonStyle;
    // Also guards the table index below: -1 or 16 would fall outside its 16 entries. Such a style
    // keeps the current BackColor.
    if (!IsKnownStyle(style)) {
        props_.ForeColor = OleColorToRgb(kSystemButtonText);
        props_.ShowFocusRect = false;
        return;
    }
    const StyleDefaults& defaults = kStyleDefaults[static_cast<size_t>(style)];
    props_.BackColor = OleColorToRgb(defaults.backColor);
    props_.ForeColor = OleColorToRgb(defaults.foreColor);
    props_.ShowFocusRect = defaults.showFocusRect;
}

} // namespace tarvolin::controls
