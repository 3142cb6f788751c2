#pragma once

#include <windows.h>

#include "forms/control.h"
#include "forms/intrinsic/colors.h"

namespace tarvolin::forms {

// A windowless line, drawn by the picture box or frame that contains it. Its end points are in
// twips from the container's top left corner; its width is in pixels.
class Line : public Control {
public:
    Line();

    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    void SetX1(float twips);
    void SetY1(float twips);
    void SetX2(float twips);
    void SetY2(float twips);
    void SetPoints(float x1, float y1, float x2, float y2);

    OleColor BorderColor() const { return color_; }
    void SetBorderColor(OleColor color);
    int BorderWidth() const { return width_; }
    void SetBorderWidth(int pixels);

    // Draws the line onto its container's client area.
    void Draw(HDC dc) const;

protected:
    void VisibleChanged() override { RepaintContainer(); }
    void ReadProperties(const PropertyBag& settings) override;

private:
    void RepaintContainer() const;

    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    OleColor color_ = kWindowText;
    int width_ = 1;
};

} // namespace tarvolin::forms
