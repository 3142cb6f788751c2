#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "controls/common/mouse_leave.h"
#include "controls/common/ole_color.h"
#include "forms/picture.h"
#include "forms/property_bag.h"

namespace tarvolin::controls {

// What the button's logic needs of the window it lives in: its surface, its container, its
// events and the system's input services. The control implements it over the run time; tests
// implement it over a memory bitmap.
class ButtonSite {
public:
    // The persistent drawing surface, in pixels, with the button's font selected.
    virtual HDC SurfaceDC() = 0;
    // The inner size in pixels (ScaleWidth, ScaleHeight).
    virtual SIZE SurfaceSize() = 0;
    // Fills the surface with its background colour.
    virtual void ClearSurface() = 0;
    // The background colour becomes bgr, and the surface clears to what the button stands on: its
    // container's pixels under it, bgr where the container shows nothing there.
    virtual void ClearToContainer(long bgr) = 0;
    // The surface changed: the window shows it at its next paint.
    virtual void SurfaceDrawn() = 0;
    // Hands the window a new shape, with a redraw. True when the window took it (it owns it then).
    virtual bool SetWindowRegion(HRGN region) = 0;

    // Ambient properties of the container.
    virtual bool UserMode() = 0;
    virtual OleColor AmbientBackColor() = 0;
    virtual bool AmbientDisplayAsDefault() = 0;
    virtual forms::FontDescription AmbientFont() = 0;
    virtual std::wstring AmbientDisplayName() = 0;

    // Events. Each answers whether the button is still alive: a handler may unload its window.
    virtual bool RaiseClick() = 0;
    virtual bool RaiseDblClick() = 0;
    virtual bool RaiseMouseEnter() = 0;
    virtual bool RaiseMouseLeave() = 0;
    virtual bool RaiseMouseMove(int button, int shift, float x, float y) = 0;
    virtual bool RaiseMouseUp(int button, int shift, float x, float y) = 0;
    virtual bool RaiseMouseDown(int button, int shift, float x, float y) = 0;
    virtual bool RaiseKeyDown(int keyCode, int shift) = 0;
    virtual bool RaiseKeyUp(int keyCode, int shift) = 0;
    // The settings changed; name is the property's.
    virtual void PropertyChanged(std::wstring_view name) = 0;

    // Input services. The button's own window, and the system's leave tracking for it.
    virtual HWND Window() = 0;
    virtual const LeaveSystem& LeaveTracker() = 0;
    // The button's own window holds the keyboard focus.
    virtual bool HasFocus() = 0;
    virtual bool OwnsCapture() = 0;
    virtual void TakeCapture() = 0;
    virtual void ReleaseCapture() = 0;
    // As the Tab key (forward) or Shift+Tab moves the focus.
    virtual void MoveFocus(bool forward) = 0;
    // Runs what is queued; false when that unloaded the button.
    virtual bool DoEvents() = 0;

    // The control's own window state.
    virtual void SetControlEnabled(bool enabled) = 0;
    virtual void SetControlForeColor(OleColor colour) = 0;
    // Height, then width, raised to the minimum in twips.
    virtual void EnforceMinimumSize(double twips) = 0;

    // What the run time keeps for the control: its font, mouse pointer and mouse icon, and the
    // program's pictures by resource number.
    virtual forms::FontDescription ControlFont() = 0;
    virtual void SetControlFont(const forms::FontDescription& font) = 0;
    virtual std::int16_t ControlMousePointer() = 0;
    virtual void SetControlMousePointer(std::int16_t pointer) = 0;
    virtual forms::PictureRef ControlMouseIcon() = 0;
    virtual void SetControlMouseIcon(forms::PictureRef icon) = 0;
    virtual forms::PicturePtr LoadPicture(forms::PictureRef picture) = 0;
    // The hooks on the button's window and the host's, at run time.
    virtual void StartHooks() = 0;

protected:
    ~ButtonSite() = default;
};

} // namespace tarvolin::controls
