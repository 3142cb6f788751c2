/*
 * Keeps a line's end points, colour and width and draws them on the container's DC. Having no
 * window, the line cannot repaint itself: each change invalidates the container, whose next paint
 * calls Draw.
 */
#include "forms/intrinsic/line.h"

#include "forms/error.h"
#include "forms/rgb_from_ole_color.h"
#include "forms/units.h"

namespace tarvolin::forms {

Line::Line() {
    SetTabStop(false);
}

void Line::SetX1(float twips) {
    // The single-coordinate setters pass the other three unchanged, so storing and repainting
    // happen in one place.
    SetPoints(twips, y1_, x2_, y2_);
}
void Line::SetY1(float twips) {
    SetPoints(x1_, twips, x2_, y2_);
}
void Line::SetX2(float twips) {
    SetPoints(x1_, y1_, twips, y2_);
}
void Line::SetY2(float twips) {
    SetPoints(x1_, y1_, x2_, twips);
}

void Line::SetPoints(float x1, float y1, float x2, float y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    RepaintContainer();
}

void Line::SetBorderColor(OleColor color) {
    CheckedRgb(color);
    color_ = color;
    RepaintContainer();
}

void Line::SetBorderWidth(int pixels) {
    // Checked before storing, so a width of 0 or less throws and keeps the old one.
    if (pixels < 1) throw RuntimeError(kInvalidPropertyValue, RuntimeError::StandardDescription(kInvalidPropertyValue));
    width_ = pixels;
    RepaintContainer();
}

void Line::Draw(HDC dc) const {
    if (!Visible()) return;
    const PixelScale& scale = PixelScale::Screen();
    platform::unique_hpen pen(CreatePen(PS_SOLID, width_, RgbFromOleColor(color_)));
    platform::SelectedObject selected(dc, pen.get());
    // Twips become whole pixels only here: at 96 dpi, 1440 twips are 96 pixels.
    MoveToEx(dc, scale.WholePixelsX(x1_), scale.WholePixelsY(y1_), nullptr);
    LineTo(dc, scale.WholePixelsX(x2_), scale.WholePixelsY(y2_));
}

void Line::RepaintContainer() const {
    // A line not yet in a container, or whose container has no window, has nothing to repaint.
    HWND container = Container() ? Container()->ContainerWindow() : nullptr;
    // the transparent labels above the line show it too
    if (container) RedrawWindow(container, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Line::ReadProperties(const PropertyBag& settings) {
    SetPoints(settings.ReadSingle(L"X1", 0), settings.ReadSingle(L"Y1", 0), settings.ReadSingle(L"X2", 0),
              settings.ReadSingle(L"Y2", 0));
    SetBorderColor(settings.ReadColor(L"BorderColor", kWindowText));
    SetBorderWidth(settings.ReadInteger(L"BorderWidth", 1));
}

} // namespace tarvolin::forms
