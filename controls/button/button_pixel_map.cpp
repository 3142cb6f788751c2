#include "controls/button/button_core.h"
#include "controls/button/pixel_maps.h"

namespace tarvolin::controls {

void ButtonCore::DrawStylePixelMap(int state) {
    if (props_.CheckBoxMode && props_.Value) state = 2;
    // A focused or default button in the active window looks hot without the mouse over it.
    if (in_.m_bParentActive && (in_.m_bIsDefault || in_.m_bHasFocus)) state = state == 2 ? 2 : 1;
    ShowContainerColour(); // shows outside the maps' rounded corners
    switch (state) {
    case 0:
        ApplyButtonRegion();
        PaintPixelMapNormal();
        break;
    case 1:
        PaintPixelMapHot();
        break;
    case 2:
        PaintPixelMapDown();
        break;
    default:
        break;
    }
}

void ButtonCore::PaintPixelMapNormal() {
    MeasureSurface();
    PaintPixelMap(site_.SurfaceDC(), m_Width, m_Height, NormalPixelMap());
}

void ButtonCore::PaintPixelMapHot() {
    MeasureSurface();
    PaintPixelMap(site_.SurfaceDC(), m_Width, m_Height, HotPixelMap());
}

void ButtonCore::PaintPixelMapDown() {
    MeasureSurface();
    PaintPixelMap(site_.SurfaceDC(), m_Width, m_Height, DownPixelMap());
}

} // namespace tarvolin::controls
