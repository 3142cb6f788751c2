#pragma once

namespace tarvolin::forms {

// Layout is in twips (1/1440 inch), drawing in pixels. Twips stay the source of truth: a length keeps
// its real pixel value (10000 twips is 666.67 px at 96 DPI) until something has to be drawn or placed
// on whole pixels, and only then is it rounded, halves to even.
class PixelScale {
public:
    // 1440 / dots per inch on each axis; 15 twips per pixel at 96 DPI.
    static PixelScale FromDpi(int dpiX, int dpiY);
    // The screen's scale, read from LOGPIXELSX/Y once; 96 DPI when the screen cannot be asked.
    static const PixelScale& Screen();

    double TwipsPerPixelX() const { return twipsPerPixelX_; }
    double TwipsPerPixelY() const { return twipsPerPixelY_; }

    double PixelsX(double twips) const { return twips / twipsPerPixelX_; }
    double PixelsY(double twips) const { return twips / twipsPerPixelY_; }
    int WholePixelsX(double twips) const;
    int WholePixelsY(double twips) const;

    double TwipsX(double pixels) const { return pixels * twipsPerPixelX_; }
    double TwipsY(double pixels) const { return pixels * twipsPerPixelY_; }
    int WholeTwipsX(double pixels) const;
    int WholeTwipsY(double pixels) const;

private:
    PixelScale(double twipsPerPixelX, double twipsPerPixelY)
        : twipsPerPixelX_(twipsPerPixelX), twipsPerPixelY_(twipsPerPixelY) {}

    double twipsPerPixelX_;
    double twipsPerPixelY_;
};

} // namespace tarvolin::forms
