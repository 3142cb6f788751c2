/*
 * Draws a caption over its own colour or over what the container paints. The setters store a value
 * and ask for a redraw, and painting reads the stored values afresh. Reading the settings goes
 * through the same setters.
 */
#include "forms/intrinsic/label.h"

#include "platform/handles.h"
#include "forms/parent_background.h"
#include "forms/rgb_from_ole_color.h"

namespace tarvolin::forms {

void Label::SetCaption(std::wstring caption) {
    caption_ = std::move(caption);
    if (hWnd()) SetWindowTextW(hWnd(), caption_.c_str()); // for accessibility tools and tests
    Redraw();
}

void Label::SetAlignment(Alignment alignment) {
    alignment_ = alignment;
    Redraw();
}

void Label::SetBackStyle(Back style) {
    backStyle_ = style;
    Redraw();
}

void Label::SetBackColor(OleColor color) {
    back_.SetColor(color);
    Redraw();
}

void Label::SetForeColor(OleColor color) {
    // Called for its check alone, before the assignment, so a colour it rejects by throwing leaves
    // the old one in place.
    CheckedRgb(color);
    fore_ = color;
    Redraw();
}

void Label::SetFont(FontDescription font) {
    font_.Set(std::move(font));
    Redraw();
}

void Label::CreateWindowIn(HWND parent, const RECT& pixels) {
    CreatePaintedWindow(L"TarvolinLabel", caption_.c_str(), parent, pixels);
}

void Label::Paint(HDC dc, const RECT& client) {
    FillRect(dc, &client, back_.Brush()); // also where a container paints nothing
    if (backStyle_ == Back::Transparent) PaintParentBackground(hWnd(), dc);
    platform::SelectedObject font(dc, font_.get());
    // Keeps GDI from filling a box behind the letters, which would hide the background just
    // painted.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RgbFromOleColor(fore_));
    RECT text = client;
    UINT format = DT_WORDBREAK | DT_NOCLIP | DT_EXPANDTABS;
    // Anything but Center or Right is drawn from the left. DT_NOPREFIX is not set, so "&Name"
    // shows as Name with the N underlined.
    format |= alignment_ == Alignment::Center ? DT_CENTER : alignment_ == Alignment::Right ? DT_RIGHT : DT_LEFT;
    DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &text, format);
}

void Label::ReadProperties(const PropertyBag& settings) {
    SetCaption(settings.ReadString(L"Caption", L""));
    SetAlignment(static_cast<Alignment>(settings.ReadInteger(L"Alignment", 0)));
    SetBackStyle(static_cast<Back>(settings.ReadInteger(L"BackStyle", 1)));
    SetBackColor(settings.ReadColor(L"BackColor", kButtonFace));
    SetForeColor(settings.ReadColor(L"ForeColor", kButtonText));
    SetFont(settings.ReadFont(L"Font", ControlFont::Default()));
}

} // namespace tarvolin::forms
