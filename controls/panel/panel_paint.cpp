#include <algorithm>

#include "controls/common/drawing.h"
#include "controls/panel/panel_gradient.h"
#include "controls/panel/titled_panel.h"
#include "forms/rgb_from_ole_color.h"
#include "forms/rounding.h"

namespace tarvolin::controls {

namespace {

// The strip and the body holder stand one pixel in; the body starts below the strip.
constexpr int kInset = 1;
constexpr int kBodyTop = kInset + TitledPanel::kHeaderHeight;
constexpr int kCaptionLeft = 10;
constexpr UINT kCaptionFlags = DT_LEFT | DT_TOP | DT_EXPANDTABS;

} // namespace

void TitledPanel::LayOut() {
    if (Width() != 0) {
        headerWidth_ = std::max(GetSurface().Width() - 2 * kInset, 0);
        bodyHeight_ = std::max(GetSurface().Height() - (kHeaderHeight + 2 * kInset), 0);
        header_.Resize(headerWidth_, kHeaderHeight);
    }
    RedrawPanel();
}

void TitledPanel::RedrawPanel() {
    GetSurface().Cls();
    if (style_ == 0) DrawPanelHeader();
    DrawPanelBody();
    DrawPanelBorder();
    // the strip lies over the panel, as a child surface would, and the caption over the strip
    if (style_ == 0) DrawHeaderStrip();
    Invalidate();
}

void TitledPanel::DrawPanelHeader() {
    if (!panel::DrawVerticalGradient(header_.Dc(), colors_.HeaderLightColor, colors_.HeaderDarkColor, kHeaderHeight, 0,
                                     headerWidth_, 0, kHeaderHeight))
        return;
    // the caption takes the OLE colour itself; one that cannot be painted leaves the caption's colour
    if (forms::RgbFromOleColor(colors_.TextColor) != CLR_INVALID) captionColor_ = colors_.TextColor;
}

void TitledPanel::DrawPanelBody() {
    const int width = GetSurface().Width();
    const int height = GetSurface().Height();
    HDC dc = GetSurface().Dc();
    if (style_ == 0) {
        // one line more than the span, under the bottom border, and up to the right border
        panel::DrawVerticalGradient(dc, colors_.BackLightColor, colors_.BackDarkColor, bodyHeight_, 0, width - 1,
                                    kBodyTop, height - kBodyTop);
    } else {
        panel::DrawVerticalGradient(dc, colors_.BackLightColor, colors_.BackDarkColor, height, 0, width, 0, height);
    }
}

void TitledPanel::DrawPanelBorder() {
    const COLORREF colour = forms::RgbFromOleColor(colors_.BorderColor);
    const int width = GetSurface().Width();
    const int height = GetSurface().Height();
    if (colour == CLR_INVALID || width < 1 || height < 1) return;
    HDC dc = GetSurface().Dc();
    const long bgr = static_cast<long>(colour);
    FillRectColor(dc, bgr, RECT{0, 0, width, 1});
    FillRectColor(dc, bgr, RECT{0, height - 1, width, height});
    FillRectColor(dc, bgr, RECT{0, 0, 1, height});
    FillRectColor(dc, bgr, RECT{width - 1, 0, width, height});
}

void TitledPanel::DrawHeaderStrip() {
    HDC dc = GetSurface().Dc();
    BitBlt(dc, kInset, kInset, headerWidth_, kHeaderHeight, header_.Dc(), 0, 0, SRCCOPY);
    if (caption_.empty() || !captionFont_) return;
    platform::SavedDC saved(dc);
    IntersectClipRect(dc, kInset, kInset, kInset + headerWidth_, kInset + kHeaderHeight);
    SelectObject(dc, captionFont_.get());
    SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, forms::RgbFromOleColor(captionColor_));
    // the caption sizes itself to its text and stands centred in the strip's height
    RECT text{0, 0, 0, 0};
    DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &text, kCaptionFlags | DT_CALCRECT);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int textHeight = std::max<int>(text.bottom, metrics.tmHeight);
    const int top = static_cast<int>(forms::RoundHalfEven((kHeaderHeight - textHeight) / 2.0));
    OffsetRect(&text, kInset + kCaptionLeft, kInset + top);
    text.bottom = text.top + textHeight;
    DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &text, kCaptionFlags);
}

} // namespace tarvolin::controls
