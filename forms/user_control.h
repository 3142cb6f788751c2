#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "forms/backdrop.h"
#include "forms/control.h"
#include "forms/event.h"
#include "forms/font.h"
#include "forms/property_bag.h"
#include "forms/surface.h"

namespace tarvolin::forms {

// What the container tells a user control about itself. The font is a fresh object at every query.
struct Ambient {
    bool userMode = true;  // false on a design surface
    OleColor backColor = 0x8000000F;
    OleColor foreColor = 0x80000012;
    FontRef font;
    bool displayAsDefault = false;
    std::wstring displayName;
};

// The base of the drawn controls. Its own child window (CS_DBLCLKS, no background brush) shows a
// persistent Surface: drawing happens on the surface when state changes, and WM_PAINT only copies
// it to the screen, so a repaint never draws (no repaint loops, XOR marks stay where they are).
// Input arrives in the run time's shape through the protected notices: Button 1/2/4, Shift 1/2/4,
// X and Y in pixels as reals; key code and shift by reference. A press captures the mouse until
// every button is up. The extender's part (name, container, twips rectangle, Visible, Enabled,
// ToolTipText) is the Control base.
class UserControl : public Control, public ControlContainer {
public:
    ~UserControl() override;

    // The surface's DC, where tests read pixels.
    HDC SurfaceDC() const { return surface_.Dc(); }
    const Surface& GetSurface() const { return surface_; }
    // The inner size in pixels.
    double ScaleWidth() const { return surface_.Width(); }
    double ScaleHeight() const { return surface_.Height(); }

    std::wstring AccessKeys() const override { return accessKeys_; }
    void SetAccessKeys(std::wstring keys) { accessKeys_ = std::move(keys); }
    // The extender's Default: the container presents the control as its default button.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);

    // The surface to the screen now; the controls standing on it take what they stand on again.
    void Refresh() override;

    HWND ContainerWindow() const override { return hWnd(); }
    Form* ContainerForm() const override { return HostForm(); }
    bool AcceptsControls() const override { return acceptsControls_; }

    // The change notice of a property setter, with the property's name.
    Event<const std::wstring&> PropertyChangedNotice;

protected:
    UserControl();

    Surface& GetSurface() { return surface_; }
    // A container control holds other controls of the form (frame, tab strip, panel).
    void SetControlContainer(bool accepts) { acceptsControls_ = accepts; }
    // A control that never takes the focus is no tab stop either.
    void SetCanGetFocus(bool canGetFocus);
    bool CanGetFocus() const { return canGetFocus_; }
    Ambient GetAmbient() const;
    void PropertyChanged(std::wstring_view name);
    // The surface to the screen at the next paint, all of it or the area drawn on; the controls standing
    // there take what they stand on again.
    void Invalidate();
    void Invalidate(const RECT& area);
    // Clears the surface to what the control stands on: the container's pixels under it, the surface's
    // back colour where the container shows nothing there, then the surface's picture. From the first
    // such clear on, OnBackdropChanged tells the control when those pixels changed: its container drew
    // under it, or it moved.
    void ClearToBackdrop();

    // Notices, by the run time's names.
    virtual void OnMouseDown(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}
    virtual void OnMouseMove(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}
    virtual void OnMouseUp(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}
    // A left press and release inside the control, after OnMouseUp.
    virtual void OnClick() {}
    // The second press of a double click of any button (it comes instead of OnMouseDown).
    virtual void OnDblClick() {}
    // Every key down, Alt with it included (the system's own handling follows unless keyCode is set to 0).
    virtual void OnKeyDown(int& /*keyCode*/, int& /*shift*/) {}
    // The keyboard's repeat of a key held down (its key was down before); by default one more key down.
    virtual void OnKeyRepeat(int& keyCode, int& shift) { OnKeyDown(keyCode, shift); }
    virtual void OnKeyUp(int& /*keyCode*/, int& /*shift*/) {}
    virtual void OnKeyPress(int& /*keyAscii*/) {}
    // One of AccessKeys() was typed with Alt.
    virtual void OnAccessKeyPress(int& /*keyAscii*/) {}
    virtual void OnEnterFocus() {}
    virtual void OnGotFocus() {}
    virtual void OnLostFocus() {}
    virtual void OnExitFocus() {}
    // An ambient property changed: "BackColor", "ForeColor", "Font", "DisplayAsDefault", "UserMode".
    virtual void OnAmbientChanged(const std::wstring& /*name*/) {}
    // The size changed (also once at load, after the settings were restored).
    virtual void OnResize() {}
    // The control became visible: shown with its form, or made visible.
    virtual void OnShow() {}
    // What the control clears to (ClearToBackdrop) changed.
    virtual void OnBackdropChanged() {}

    void CreateWindowIn(HWND parent, const RECT& pixels) override;
    void RectChanged() override;
    void AccessKeyPressed(int& keyAscii) override;
    void AmbientChanged(const std::wstring& name) override;
    void FormShown() override;
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    friend void ContainerDrew(const ControlContainer& container, const RECT* area);

    LRESULT HandleMouse(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT HandleKey(UINT msg, WPARAM wParam, LPARAM lParam);
    // Takes what the control stands on anew, and tells the control when it changed.
    void RetakeBackdrop();

    Surface surface_;
    std::unique_ptr<Backdrop> backdrop_; // from the first ClearToBackdrop
    std::wstring accessKeys_;
    bool acceptsControls_ = false;
    bool canGetFocus_ = true;
    bool default_ = false;
    bool clickArmed_ = false;  // a left press began here and no double click replaced it
    bool resized_ = false;
    int lastWidth_ = 0;
    int lastHeight_ = 0;
};

// The container drew over area of its client (null: all of it): each user control standing there that
// clears to what it stands on takes that again.
void ContainerDrew(const ControlContainer& container, const RECT* area = nullptr);

} // namespace tarvolin::forms
