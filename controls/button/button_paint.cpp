/*
 * Redraws the button in a fixed order: clear the surface, measure it, paint the face for the
 * current ButtonStyle and state, then lay out and draw the picture and the caption on top, and
 * finally tell the site that the surface is done. Input handlers change the shared flags first and
 * then call RedrawButton, which works from whatever those hold at that moment. The steps pass
 * results on through members, such as the measured size, the text colour and the picture size, so
 * their order matters. The window's shape is handled apart from the drawing and changes only when
 * needed.
 */
#include <string>

#include "controls/button/button_core.h"
#include "controls/button/button_styles.h"
#include "controls/common/color_math.h"
#include "controls/common/drawing.h"
#include "platform/handles.h"

namespace tarvolin::controls {

namespace {

// Two missing pictures count as the same type, one missing picture as a different one. DrawPicture
// relies on this to fall back to the normal picture when there is no hover picture.
bool SamePictureType(const forms::PicturePtr& a, const forms::PicturePtr& b) {
    if (!a || !b) return !a && !b;
    return a->GetKind() == b->GetKind();
}

void FocusRect(HDC dc, int left, int top, int right, int bottom) {
    const RECT rect{left, top, right, bottom};
    DrawFocusRect(dc, &rect);
}

// The rectangle is taken by value because DrawEdge wants a pointer it may write through; callers
// pass m_ButtonRect, which must keep its bounds for later drawing.
void Edge(HDC dc, RECT rect, UINT edge) {
    DrawEdge(dc, &rect, edge, BF_RECT);
}

} // namespace

// These members are only as fresh as the last call, so it has to run again after a size change
// before they are used. The right and bottom of the rectangle lie one past the last pixel.
void ButtonCore::MeasureSurface() {
    const SIZE size = site_.SurfaceSize();
    m_Width = size.cx;
    m_Height = size.cy;
    m_ButtonRect = RECT{0, 0, m_Width, m_Height};
}

void ButtonCore::RedrawButton() {
    site_.ClearSurface();
    MeasureSurface();
    const long style = props_.ButtonStyle;
    // A checked check box shows the pressed look, and stays pressed after the redraw.
    if (props_.CheckBoxMode && props_.Value && !DrawsOwnCheck(style)) in_.ButtonState = 2;
    switch (style) {
    case 0:
    case 1:
    case 11:
    case 12:
        DrawStyleEdges(in_.ButtonState);
        break;
    case 2:
        DrawStyleRoundedFrame(in_.ButtonState);
        break;
    case 3:
        DrawStyleSilver(in_.ButtonState);
        break;
    case 4:
        DrawStyleSoftBlue(in_.ButtonState);
        break;
    case 5:
        DrawStyleShadow(in_.ButtonState);
        break;
    case 6:
        DrawStyleGlass(in_.ButtonState);
        break;
    case 7:
        DrawStyleGoldHover(in_.ButtonState);
        break;
    case 8:
        DrawStyleHoverGradient(in_.ButtonState);
        break;
    case 9:
        DrawStyleToolbar(in_.ButtonState);
        break;
    case 10:
        DrawStyleBanded(in_.ButtonState);
        break;
    case 13:
        DrawStyleNavyFrame(in_.ButtonState);
        break;
    case 14:
        DrawStylePixelMap(in_.ButtonState);
        break;
    case 15:
        DrawStyleSideGradient(in_.ButtonState);
        break;
    default:
        break; // a look without a painter shows its caption and picture alone
    }
    // The caption step comes after the painter because the face would cover the text, and because
    // the silver painter sets the text colour it uses.
    DrawCaptionAndPicture();
    site_.SurfaceDrawn();
}

// The window takes its shape only when the shape or the size changed: a region set with redraw
// invalidates the window, and the painters ask for it at every normal-state redraw.
void ButtonCore::ApplyButtonRegion() {
    const long style = props_.ButtonStyle;
    // The style is checked before it is used as an index; an unknown one gets corner 0, a plain
    // rectangle.
    const int corner = IsKnownStyle(style) ? kRegionCorner[static_cast<size_t>(style)] : 0;
    const SIZE size = site_.SurfaceSize();
    if (m_Region.corner == corner && m_Region.width == size.cx && m_Region.height == size.cy) return;
    // A rounded region stops a pixel short of its right and bottom bounds, so it is made one
    // larger: 101 by 31 for a button of 100 by 30.
    platform::unique_hrgn region(corner ? CreateRoundRectRgn(0, 0, size.cx + 1, size.cy + 1, corner, corner)
                                     : CreateRectRgn(0, 0, size.cx, size.cy));
    // On failure the remembered shape stays as it was, so the next call tries again, and the
    // handle is still freed here. After success, ownership must be given up, since the system uses
    // the region from then on.
    if (!region || !site_.SetWindowRegion(region.get())) return;
    region.release(); // the window owns it now
    m_Region = {corner, static_cast<int>(size.cx), static_cast<int>(size.cy)};
}

void ButtonCore::DrawStyleEdges(int state) {
    MeasureSurface();
    HDC dc = site_.SurfaceDC();
    const int W = m_Width, H = m_Height;
    const long style = props_.ButtonStyle;
    const long f = OleColorToRgb(props_.BackColor);

    if (props_.CheckBoxMode && props_.Value) {
        FillRectColor(dc, ShiftColor(f, 0.02f), m_ButtonRect);
        if (style == 12) return; // a flat, slightly lighter face
        Edge(dc, m_ButtonRect, EDGE_SUNKEN);
        if (style == 0 && props_.ShowFocusRect && in_.m_bHasFocus)
            DrawFrame(dc, 4, 4, W - 7, H - 7, OleColorToRgb(kSystemAppWorkspace));
        return; // a checked button gets no focus rectangle
    }

    switch (state) {
    case 0:
        ApplyButtonRegion();
        FillRectColor(dc, f, m_ButtonRect);
        // Styles 11 and 12 have no edge at rest; theirs appears only with hover or press.
        if (style == 0) Edge(dc, m_ButtonRect, EDGE_RAISED);
        if (style == 1) Edge(dc, m_ButtonRect, BDR_RAISEDINNER);
        break;
    case 1:
        FillRectColor(dc, f, m_ButtonRect);
        if (style == 0 || style == 11) Edge(dc, m_ButtonRect, EDGE_RAISED);
        if (style == 1 || style == 12) Edge(dc, m_ButtonRect, BDR_RAISEDINNER);
        break;
    case 2:
        FillRectColor(dc, f, m_ButtonRect);
        if (style == 0) {
            DrawFrame(dc, 1, 1, W - 2, H - 2, kEdgesPressedInner);
            DrawFrame(dc, 0, 0, W, H, kBlack);
        } else if (style == 1 || style == 12) {
            DrawFrame(dc, 0, 0, W, H, kWhite);
            DrawFrame(dc, 0, 0, W + 1, H + 1, OleColorToRgb(kSystemGrayText)); // only top and left fall inside
        } else {
            // Only style 11 gets here, as RedrawButton sends this painter styles 0, 1, 11 and 12.
            Edge(dc, m_ButtonRect, EDGE_SUNKEN);
        }
        break;
    default:
        break;
    }

    if (!in_.m_bHasFocus && !in_.m_bIsDefault) return;
    if (site_.UserMode() && props_.ShowFocusRect && in_.m_bParentActive) {
        const int inset = style == 0 || style == 11 ? 4 : 3;
        FocusRect(dc, inset, inset, W - inset, H - inset);
    }
    // The edge is redrawn one pixel smaller to make room for the black outer frame. That frame
    // then covers the top and left sides of the grey one, which stays visible only in column W - 2
    // and row H - 2.
    if (style == 0 && state != 2) {
        Edge(dc, RECT{0, 0, W - 1, H - 1}, EDGE_RAISED);
        DrawFrame(dc, 0, 0, W - 1, H - 1, OleColorToRgb(kSystemAppWorkspace));
        DrawFrame(dc, 0, 0, W, H, kBlack);
    }
}

void ButtonCore::DrawStyleShadow(int state) {
    HDC dc = site_.SurfaceDC();
    // This painter does not measure for itself; it relies on RedrawButton having called
    // MeasureSurface.
    const int W = m_Width, H = m_Height;
    const long back = OleColorToRgb(props_.BackColor);
    const long f = props_.Enabled ? back : ShiftColor(back, 0.1f); // a disabled button is lighter
    const long border = ShiftColor(f, 0.3f);                       // lighter still round a disabled face

    if (state == 0) ApplyButtonRegion();
    if (state == 0 || state == 1) {
        ShowContainerColour();
        // The shadow bands go first, so that the face hides all but their right and bottom sides.
        // At W = 100 the face ends at column 94, the border is column 95, the bands are 96 to 98,
        // and column 99 shows the container.
        DrawFrame(dc, 6, 6, W - 9, H - 9, kShadowBands[0]);
        DrawFrame(dc, 5, 5, W - 7, H - 7, kShadowBands[1]);
        DrawFrame(dc, 4, 4, W - 5, H - 5, kShadowBands[2]);
        FillRectColor(dc, f, RECT{0, 0, W - 5, H - 5});
        DrawFrame(dc, 0, 0, W - 4, H - 4, border);
    } else if (state == 2) {
        ShowContainerColour();
        // The pressed face moves three pixels right and down, over the place of the shadow, and
        // the focus rectangle below moves by the same three.
        FillRectColor(dc, f, RECT{3, 3, W, H});
        DrawFrame(dc, 3, 3, W - 3, H - 3, border);
    }

    if (FocusWanted()) {
        if (state == 2)
            FocusRect(dc, 6, 6, W - 3, H - 3);
        else
            FocusRect(dc, 3, 3, W - 6, H - 6);
    }
}

void ButtonCore::DrawCaptionAndPicture() {
    MeasureSurface();
    HDC dc = site_.SurfaceDC();
    const std::wstring& caption = props_.Caption;

    CaptionLayoutInput in;
    in.width = m_Width;
    in.height = m_Height;
    SIZE text{};
    if (!caption.empty()) GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
    TEXTMETRICW metrics{};
    // An empty caption measures zero high, so the font's height stands in and the layout still has
    // a line to work with.
    if (caption.empty() && GetTextMetricsW(dc, &metrics)) text.cy = metrics.tmHeight;
    in.textWidth = text.cx;
    in.textHeight = text.cy;
    in.hasPicture = props_.Picture != nullptr;
    if (props_.Picture) {
        in.naturalWidth = props_.Picture->Width();
        in.naturalHeight = props_.Picture->Height();
    }
    in.pictureSize = props_.PictureSize;
    in.pictureWidth = m_PictureWidth;
    in.pictureHeight = m_PictureHeight;
    in.pictureAlign = props_.PictureAlign;
    in.captionAlign = props_.CaptionAlign;
    in.hasAccessKey = !accessKeys_.empty();
    in.buttonStyle = props_.ButtonStyle;
    in.state = in_.ButtonState;

    const CaptionLayout layout = LayOutCaption(in);
    // The size is kept for DrawPicture just below and is fed back into the layout at the next
    // redraw.
    m_PictureWidth = layout.pictureWidth;
    m_PictureHeight = layout.pictureHeight;
    // The glass painter draws its focus mark round this rectangle, and it runs before this step,
    // so it sees the value of an earlier redraw.
    if (!layout.keepsCaptionRect) m_CaptionRect = layout.captionRect;

    DrawPicture(layout);

    SetTextColor(dc, static_cast<COLORREF>(OleColorToRgb(props_.Enabled ? props_.ForeColor : kSystemGrayText)));
    SetBkMode(dc, TRANSPARENT);
    RECT rect = layout.caption;
    if (in_.m_bIsNT) {
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &rect, DT_SINGLELINE);
        return;
    }
    // The first call only asks for the size, which can exceed the character count in a multi-byte
    // code page. The length is passed explicitly, so no terminator is counted; an empty caption
    // gives 0 and draws nothing.
    const int bytes =
        WideCharToMultiByte(CP_ACP, 0, caption.c_str(), static_cast<int>(caption.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, caption.c_str(), static_cast<int>(caption.size()), narrow.data(), bytes, nullptr,
                        nullptr);
    DrawTextA(dc, narrow.c_str(), bytes, &rect, DT_SINGLELINE);
}

void ButtonCore::DrawPicture(const CaptionLayout& layout) {
    const forms::PicturePtr& picture = props_.Picture;
    if (!picture) return;
    HDC dc = site_.SurfaceDC();
    const int px = layout.picture.x, py = layout.picture.y, picW = m_PictureWidth, picH = m_PictureHeight;

    if (!props_.Enabled) {
        const HANDLE image = picture->GetKind() == forms::Picture::Kind::Icon ? static_cast<HANDLE>(picture->Icon())
                                                                              : static_cast<HANDLE>(picture->Bitmap());
        DrawPictureGrayed(dc, image, px, py, picW, picH);
        return;
    }
    // A hover picture of another kind is replaced by the normal one, because the branch below is
    // chosen by the normal picture's kind and asks the shown picture for the same kind of handle.
    const forms::PicturePtr& hover = SamePictureType(props_.PictureHover, picture) ? props_.PictureHover : picture;
    const forms::PicturePtr& shown = in_.ButtonState == 0 || !props_.PictureHover ? picture : hover;
    const bool checked = props_.CheckBoxMode && props_.Value;
    // A checked button uses the hover picture even at rest, if there is one of the right kind.
    const forms::PicturePtr& checkedPicture = props_.PictureHover ? hover : picture;

    if (picture->GetKind() == forms::Picture::Kind::Icon) {
        DrawIconEx(dc, px, py, shown->Icon(), picW, picH, 0, nullptr, DI_NORMAL);
        if (checked) DrawIconEx(dc, px, py, checkedPicture->Icon(), picW, picH, 0, nullptr, DI_NORMAL);
        return;
    }
    const forms::PicturePtr& bitmap = checked ? checkedPicture : shown;
    platform::unique_hdc memory(CreateCompatibleDC(nullptr));
    if (!memory) return;
    // Declared after the memory DC, so it is destroyed before the DC is.
    platform::SelectedObject selected(memory.get(), bitmap->Bitmap());
    // Both calls copy pixel for pixel from the bitmap's top left, so a smaller target size crops a
    // bitmap, while icons are scaled to it.
    if (props_.UseMaskColor)
        TransparentBlt(dc, px, py, picW, picH, memory.get(), 0, 0, picW, picH, static_cast<UINT>(props_.MaskColor));
    else
        BitBlt(dc, px, py, picW, picH, memory.get(), 0, 0, SRCCOPY);
}

} // namespace tarvolin::controls
