/*
 * Gives a new button its starting settings, and loads and saves those of an existing one through a
 * property bag. Loading fills props_ and the site first, then derives the access key and the size
 * from them, and only at run time goes on to the cursor and the hooks. A setting left out of the
 * bag comes back as the default given on reading, so the defaults for reading and writing belong
 * together. Pictures are saved as references, which are kept beside the loaded pictures for that
 * purpose.
 */
#include "controls/button/button_core.h"

namespace tarvolin::controls {

namespace {

constexpr std::int32_t kStoredStyleDefault = 1; // a new instance gets 0, the store's default is 1
constexpr wchar_t kCaptionReadDefault[] = L"SkinButton";
constexpr wchar_t kCaptionWriteDefault[] = L"SkinButton1"; // so "SkinButton1" comes back as "SkinButton"
constexpr OleColor kMaskDefault = 0xE0E0E0;

// Evaluated at each call, so the default is the system colour of that moment, when reading and
// when writing alike.
OleColor Face() {
    return static_cast<OleColor>(OleColorToRgb(kSystemButtonFace));
}
OleColor Text() {
    return static_cast<OleColor>(OleColorToRgb(kSystemButtonText));
}

} // namespace

void ButtonCore::InitProperties() {
    props_.ShowFocusRect = true;
    props_.Enabled = true;
    props_.ButtonStyle = 0;
    props_.Caption = site_.AmbientDisplayName();
    // The font is fetched, renamed and set back whole, so its size and other attributes stay as
    // they were.
    forms::FontDescription font = site_.ControlFont();
    font.name = L"Tahoma";
    site_.SetControlFont(font);
    props_.PictureAlign = 1;
    props_.CaptionAlign = 1;
    props_.UseMaskColor = false;
    props_.MaskColor = kMaskDefault;
    MeasureSurface();
    // Needs ButtonStyle set above: style 0 brings the system face and text colours and a focus
    // rectangle.
    SetStyleDefaultColors();
}

void ButtonCore::ReadProperties(const forms::PropertyBag& bag) {
    ButtonProperties& p = props_;
    p.ButtonStyle = bag.ReadLong(L"ButtonStyle", kStoredStyleDefault);
    p.ShowFocusRect = bag.ReadBoolean(L"ShowFocusRect", false);
    site_.SetControlFont(bag.ReadFont(L"Font", site_.AmbientFont()));
    p.BackColor = bag.ReadColor(L"BackColor", Face());
    p.Enabled = bag.ReadBoolean(L"Enabled", true);
    p.Caption = bag.ReadString(L"Caption", kCaptionReadDefault);
    p.Value = bag.ReadBoolean(L"Value", false);
    site_.SetControlMousePointer(bag.ReadInteger(L"MousePointer", 0));
    p.HandPointer = bag.ReadBoolean(L"HandPointer", false);
    site_.SetControlMouseIcon(bag.ReadPicture(L"MouseIcon"));
    // The reference is kept as well as the picture, because it is what WriteProperties saves. An
    // empty one loads nothing and leaves the picture null.
    pictureSource_ = bag.ReadPicture(L"Picture");
    p.Picture = pictureSource_ ? site_.LoadPicture(pictureSource_) : nullptr;
    pictureHoverSource_ = bag.ReadPicture(L"PictureHover");
    p.PictureHover = pictureHoverSource_ ? site_.LoadPicture(pictureHoverSource_) : nullptr;
    p.PictureSize = bag.ReadLong(L"PictureSize", 0);
    p.MaskColor = bag.ReadColor(L"MaskColor", kMaskDefault);
    p.UseMaskColor = bag.ReadBoolean(L"UseMaskCOlor", false);
    p.CheckBoxMode = bag.ReadBoolean(L"CheckBoxMode", false);
    p.PictureAlign = bag.ReadLong(L"PictureAlign", 1);
    p.CaptionAlign = bag.ReadLong(L"CaptionAlign", 1);
    p.ForeColor = bag.ReadColor(L"ForeColor", Text());
    site_.SetControlForeColor(p.ForeColor);

    site_.SetControlEnabled(p.Enabled);
    // The access key is not stored in the bag; it is worked out again from the Caption just read.
    AssignAccessKey();
    MeasureSurface();
    Resize();
    // In design mode loading ends here, with no cursor loaded and no hooks started.
    if (!site_.UserMode()) return;
    if (p.HandPointer) {
        // A system cursor loaded with a null instance is shared, so this handle must not be
        // destroyed.
        m_hHandCursor = LoadCursorW(nullptr, IDC_HAND);
        p.HandPointer = m_hHandCursor != nullptr; // systems without the hand cursor
    }
    site_.StartHooks();
}

void ButtonCore::WriteProperties(forms::PropertyBag& bag) const {
    const ButtonProperties& p = props_;
    // Style 0, which a new button has, differs from the default 1 and so has to be written; if it
    // were missing, it would be read back as 1.
    bag.Write<std::int32_t>(L"ButtonStyle", p.ButtonStyle, kStoredStyleDefault);
    bag.Write(L"ShowFocusRect", p.ShowFocusRect, false);
    bag.Write(L"Enabled", p.Enabled, true);
    bag.Write(L"Font", site_.ControlFont(), site_.AmbientFont());
    bag.Write(L"BackColor", p.BackColor, Face());
    bag.Write(L"Caption", p.Caption, kCaptionWriteDefault);
    bag.Write(L"ForeColor", p.ForeColor, Text());
    bag.Write(L"CheckBoxMode", p.CheckBoxMode, false);
    bag.Write(L"Value", p.Value, false);
    // Pointer, icon and font are asked of the site, which holds their current values.
    bag.Write<std::int32_t>(L"MousePointer", site_.ControlMousePointer(), 0);
    bag.Write(L"HandPointer", p.HandPointer, false);
    bag.Write(L"MouseIcon", site_.ControlMouseIcon(), forms::PictureRef{});
    // A removed picture is written as an empty reference. So is one given through SetPicture,
    // which clears the source.
    bag.Write(L"Picture", p.Picture ? pictureSource_ : forms::PictureRef{}, forms::PictureRef{});
    bag.Write(L"PictureHover", p.PictureHover ? pictureHoverSource_ : forms::PictureRef{}, forms::PictureRef{});
    bag.Write<std::int32_t>(L"PictureAlign", p.PictureAlign, 1);
    bag.Write<std::int32_t>(L"pictureSize", p.PictureSize, 0);
    bag.Write(L"UseMaskCOlor", p.UseMaskColor, false);
    bag.Write(L"MaskColor", p.MaskColor, kMaskDefault);
    bag.Write<std::int32_t>(L"CaptionAlign", p.CaptionAlign, 1);
}

} // namespace tarvolin::controls
