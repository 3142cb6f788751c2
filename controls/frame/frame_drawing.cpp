/*
 * Draws lines, outlines, gradients, grip dots and text straight onto a DC. Everything but the text
 * comes down to APILineEx or ApiRectangle, which each select a FramePen for the length of the
 * call. Gradient rectangles go through DrawGradientInRectangle to DrawGradientLines, in one pass
 * for the linear kinds and two for the cylinders.
 */
#include "controls/frame/frame_drawing.h"

#include <cmath>
#include <string>

#include "controls/frame/frame_gdi.h"
#include "forms/rounding.h"

namespace tarvolin::controls::frame {

namespace {

long Round(double value) {
    return static_cast<long>(forms::RoundHalfEven(value));
}

struct Channels {
    float red, green, blue;
};

// As the painters have always split them: the green by truncating division, the blue from its own bits.
Channels Split(long c) {
    // A colour of -1 splits into 255, 0, 255: -1 / 256 truncates to 0, while the mask picks the
    // blue bits directly.
    return {static_cast<float>(c & 0xFF), static_cast<float>((c / 256) & 0xFF),
            static_cast<float>((c & 0xFF0000) / 65536)};
}

} // namespace

void APILineEx(HDC dc, long x1, long y1, long x2, long y2, long colour) noexcept {
    FramePen pen(dc, colour);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

// LineTo leaves out its end point and each side starts where the last one stopped, so the outline
// closes without a gap. With w and h of 1 it fills 2 x 2 pixels.
void ApiRectangle(HDC dc, long x, long y, long w, long h, long colour) noexcept {
    FramePen pen(dc, colour);
    MoveToEx(dc, x, y, nullptr);
    LineTo(dc, x + w, y);
    LineTo(dc, x + w, y + h);
    LineTo(dc, x, y + h);
    LineTo(dc, x, y);
}

void DrawGradientLines(HDC dc, long colourA, long colourB, long x, long y, long extent1, long extent2,
                       bool vertical) noexcept {
    const long n = vertical ? extent2 : extent1;
    if (n < 2) return; // no step between the two ends
    const Channels a = Split(colourA), b = Split(colourB);
    const float count = static_cast<float>(n);
    const Channels step{(b.red - a.red) / count, (b.green - a.green) / count, (b.blue - a.blue) / count};
    for (long i = 1; i < n; ++i) {
        const float k = static_cast<float>(i);
        // Each line is computed from the start colour, not from the line before, so rounding does
        // not build up. A channel going from 0 to 100 with n = 4 gets 25, 50 and 75.
        const long colour = static_cast<long>(forms::RoundHalfEven(a.red + step.red * k)) +
                            static_cast<long>(forms::RoundHalfEven(a.green + step.green * k)) * 256 +
                            static_cast<long>(forms::RoundHalfEven(a.blue + step.blue * k)) * 65536;
        if (vertical)
            APILineEx(dc, x, y + i, extent1, y + i, colour);
        else
            APILineEx(dc, x + i, y, x + i, extent2, colour);
    }
}

long BlendColors(long a, long b, long w) noexcept {
    long result = 0;
    for (long shift : {1L, 256L, 65536L}) {
        const double ca = static_cast<double>((a / shift) & 0xFF), cb = static_cast<double>((b / shift) & 0xFF);
        // The weights add up to 255, so w must lie in 0 to 255 to keep a channel from spilling
        // into the next. With w = 190, black over white gives 65 per channel, 0x414141.
        result += Round(static_cast<double>(w) * ca / 255.0 + static_cast<double>(255 - w) * cb / 255.0) * shift;
    }
    return result;
}

void DrawGradientInRectangle(HDC dc, long c1, long c2, const GradientRect& r, long kind, bool outline,
                             long outlineColour, double ratio) noexcept {
    switch (kind) {
    // The extent across the gradient is an end coordinate, hence r.x + r.w, while the one along it
    // is a count of lines.
    case kVerticalLinear: DrawGradientLines(dc, c2, c1, r.x, r.y, r.x + r.w, r.h, true); break;
    case kHorizontalLinear: DrawGradientLines(dc, c2, c1, r.x, r.y, r.w, r.y + r.h, false); break;
    case kVerticalCylinder: DrawGradCilinder(dc, c1, c2, r, true, ratio); break;
    case kHorizontalCylinder: DrawGradCilinder(dc, c1, c2, r, false, ratio); break;
    default: break;
    }
    if (outline) ApiRectangle(dc, r.x, r.y, r.w, r.h, outlineColour);
}

void DrawGradCilinder(HDC dc, long c1, long c2, const GradientRect& r, bool vertical, double ratio) noexcept {
    // A ratio of 0 would divide by zero, and one between 0 and 1 would run the first part past the
    // rectangle.
    if (ratio <= 1) ratio = 1.01;
    if (vertical) {
        const double h = static_cast<double>(r.h);
        DrawGradientLines(dc, c1, c2, r.x, r.y, r.x + r.w, Round(h / ratio), true);
        // Starting one row early makes up for the unpainted step 0. With h = 30 and ratio 1.5 the
        // first part paints rows y + 1 to y + 19 and this one y + 20 to y + 29.
        DrawGradientLines(dc, c2, c1, r.x, Round(r.y + h / ratio - 1), r.x + r.w, Round((ratio - 1) * h / ratio + 1),
                          true);
        return;
    }
    const double w = static_cast<double>(r.w);
    DrawGradientLines(dc, c1, c2, r.x, r.y, Round(w / ratio), r.y + r.h, false);
    DrawGradientLines(dc, c2, c1, Round(r.x + w / ratio - 1), r.y, Round((ratio - 1) * w / ratio + 1), r.y + r.h,
                      false);
}

void PaintShpInBar(HDC dc, double scaleWidth, long colourA, long colourB, long y) noexcept {
    const long x0 = Round((scaleWidth - 18 - 16) / 2);
    const long y0 = Round((y - 2) / 2.0);
    for (long i = 0; i <= 8; ++i) {
        // Each dot is two 2 x 2 squares, one pixel apart diagonally. Colour B goes second and
        // takes the shared pixel, leaving colour A showing at the right and bottom.
        ApiRectangle(dc, x0 + 4 * i + 1, y0 + 1, 1, 1, colourA);
        ApiRectangle(dc, x0 + 4 * i, y0, 1, 1, colourB);
    }
}

void ApiDrawText(HDC dc, bool isNT, std::wstring_view text, RECT& rect, UINT flags) {
    if (isNT) {
        DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect, flags);
        return;
    }
    const int wide = static_cast<int>(text.size());
    // DrawTextA counts bytes, which can differ from the number of wide characters, so the
    // converted length is measured first and passed on.
    const int bytes = WideCharToMultiByte(CP_ACP, 0, text.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), wide, narrow.data(), bytes, nullptr, nullptr);
    DrawTextA(dc, narrow.data(), bytes, &rect, flags);
}

} // namespace tarvolin::controls::frame
