#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "controls/tabstrip/paint/tab_colors.h"
#include "forms/property_bag.h"

namespace tarvolin::controls {

namespace tabstrip {

// A control the host placed inside the tab strip, as a tab switch moves it. Its Left is in the
// container's units, twips, which stay the source of truth for its place.
class ContainedControl {
public:
    virtual double Left() const = 0;
    virtual void SetLeft(double twips) = 0;
    virtual void SetTop(double twips) = 0;
    virtual void SetWidth(double twips) = 0;
    virtual void SetHeight(double twips) = 0;
    virtual void SetVisible(bool visible) = 0;

protected:
    ~ContainedControl() = default;
};

} // namespace tabstrip

// What the tab strip needs of the window and the host around it.
class TabStripSite {
public:
    // The controls placed inside the strip, in the host's order; valid until the next call.
    virtual std::vector<tabstrip::ContainedControl*> ContainedControls() = 0;
    // Makes a control one of the strip's contained controls (it keeps its place).
    virtual void Adopt(tabstrip::ContainedControl& control) = 0;

    // The strip's own width in twips, as its container places it.
    virtual double WidthTwips() const = 0;
    // Ambient properties: run mode (false when the host does not say), the container's colour and font.
    virtual bool UserMode() const = 0;
    virtual OleColor AmbientBackColor() const = 0;
    virtual forms::FontDescription AmbientFont() const = 0;

    // The host treats the saved settings as changed; name is the property's.
    virtual void PropertyChanged(const wchar_t* name) = 0;
    // False once an event handler has unloaded the strip's window.
    virtual bool Alive() const = 0;

    virtual HWND Window() const = 0;
    // The window of the form that holds the strip.
    virtual HWND HostWindow() const = 0;
    // Runs body as a dispatch into the strip's control, as a hook callback must: a handler that
    // unloads the window meanwhile frees the control only after body has returned.
    virtual void Dispatch(const std::function<void()>& body) = 0;
    // The device context of the strip's drawing surface, and clearing it to its background colour.
    virtual HDC SurfaceDC() const = 0;
    virtual void ClearSurface() = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // The inner size in pixels.
    virtual int ScaleWidth() const = 0;
    virtual int ScaleHeight() const = 0;
    // Stops and resumes drawing of the strip's window around a batch of moves.
    virtual void SuspendDrawing(bool suspend) = 0;
    // Paints the window from its surface now.
    virtual void RepaintNow() = 0;
    // The surface changed over area (null: all of it): the window shows it at its next paint, and the
    // controls standing there take what they stand on again.
    virtual void SurfaceChanged(const RECT* area) = 0;

protected:
    ~TabStripSite() = default;
};

} // namespace tarvolin::controls
