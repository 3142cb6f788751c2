/*
 * Lets a ButtonCore run in a test with no window behind it. The fake answers the core's questions
 * from public fields that a test sets beforehand, and keeps what the core does in counters, the
 * event log and the bitmap, to be read afterwards. It is also its own leave tracker, so asking for
 * a leave notice changes the same object. Events pass through Raise, whose result tells the core
 * whether the window outlived the handler.
 */
#pragma once

#include <windows.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "controls/button/button_core.h"
#include "controls/common/drawing.h"
#include "controls/common/ole_color.h"
#include "tests/support/pixels.h"

namespace tarvolin::controls::test {

// A button without a window: its surface is a memory bitmap, its events go into a log, and it stands in
// for the system's leave tracking.
class FakeSite : public ButtonSite, public LeaveSystem {
public:
    // The bitmap keeps the size given here, while the reported size is a separate field. A test
    // can shrink that field to play a resize; the bitmap does not follow.
    explicit FakeSite(int width = 75, int height = 25) : surface(width, height), size{width, height} {}

    tarvolin::test::MemoryBitmap surface;
    SIZE size;
    long back = 0x00FF00FF; // a colour no look uses
    std::function<void(HDC)> beneath; // paints what the container shows under the button, if anything
    OleColor ambientBack = 0x606060;
    bool userMode = true;
    bool displayAsDefault = false;
    bool cursorOver = true; // the window under the cursor is the button's
    // Set by Ask and cleared by nothing in this class, so a test that plays the leave notice
    // resets it itself. It is mutable because Ask is const.
    mutable bool watched = false; // the system holds a leave request for it
    bool capture = false;
    bool focused = false; // the button's window holds the keyboard focus
    bool alive = true;
    std::string unloadOn; // the event whose handler unloads the window
    std::vector<std::string> log;
    bool logArguments = false; // mouse and key events with their arguments
    int redraws = 0;
    int regions = 0;
    mutable int leaveRequests = 0;
    // At 15 twips to the pixel this is the default 75 x 25. It is not tied to the pixel size:
    // changing one leaves the other as it was.
    double twipsWidth = 1125, twipsHeight = 375;
    bool controlEnabled = true;
    std::vector<std::wstring> notices;
    forms::FontDescription ambientFont{L"宋体", 9};
    forms::FontDescription font{L"MS Sans Serif", 8.25};
    std::int16_t mousePointer = 0;
    forms::PictureRef mouseIcon;
    bool hooked = false;

    HDC SurfaceDC() override { return surface.dc(); }
    SIZE SurfaceSize() override { return size; }
    // Clears the reported size, not the whole bitmap, so after a shrink the pixels outside keep
    // their earlier colours.
    void ClearSurface() override { FillRectColor(surface.dc(), back, RECT{0, 0, size.cx, size.cy}); }
    // The colour is stored first, so later calls of ClearSurface repeat it. What lies beneath is
    // painted last, or the clearing would cover it.
    void ClearToContainer(long bgr) override {
        back = bgr;
        ClearSurface();
        if (beneath) beneath(surface.dc());
    }
    void SurfaceDrawn() override { ++redraws; }
    bool SetWindowRegion(HRGN region) override {
        ++regions;
        // A window takes over the region it is given, and the result true tells the caller so.
        // Deleting it here plays that owner and keeps the handle from leaking.
        DeleteObject(region); // no window to own it
        return true;
    }

    bool UserMode() override { return userMode; }
    OleColor AmbientBackColor() override { return ambientBack; }
    bool AmbientDisplayAsDefault() override { return displayAsDefault; }
    forms::FontDescription AmbientFont() override { return ambientFont; }
    std::wstring AmbientDisplayName() override { return L"SkinButton1"; }

    bool RaiseClick() override { return Raise("Click"); }
    bool RaiseDblClick() override { return Raise("DblClick"); }
    bool RaiseMouseEnter() override { return Raise("MouseEnter"); }
    bool RaiseMouseLeave() override { return Raise("MouseLeave"); }
    // The arguments are dropped, so moves are logged by name alone even when logArguments is set.
    bool RaiseMouseMove(int, int, float, float) override { return Raise("MouseMove"); }
    bool RaiseMouseUp(int button, int shift, float x, float y) override {
        return Raise("MouseUp", button, shift, x, y);
    }
    bool RaiseMouseDown(int button, int shift, float x, float y) override {
        return Raise("MouseDown", button, shift, x, y);
    }
    bool RaiseKeyDown(int keyCode, int shift) override { return Raise("KeyDown", keyCode, shift); }
    bool RaiseKeyUp(int keyCode, int shift) override { return Raise("KeyUp", keyCode, shift); }
    // Kept apart from the event log, so that notices do not disturb tests of event order.
    void PropertyChanged(std::wstring_view name) override { notices.emplace_back(name); }

    // Not null, so it passes for a window handle. The methods here that receive a handle ignore
    // it.
    HWND Window() override { return reinterpret_cast<HWND>(0x1234); } // never a window of the system's
    const LeaveSystem& LeaveTracker() override { return *this; }
    bool CursorOver(HWND) const override { return cursorOver; }
    bool Watches(HWND, bool) const override { return watched; }
    void Ask(HWND, bool) const override {
        ++leaveRequests;
        watched = true;
    }
    bool HasFocus() override { return focused; }
    bool OwnsCapture() override { return capture; }
    void TakeCapture() override { capture = true; }
    void ReleaseCapture() override { capture = false; }
    void MoveFocus(bool forward) override { log.push_back(forward ? "Tab" : "Shift+Tab"); }
    // Plays a handler that runs while messages are pumped: with unloadOn set to "DoEvents" the
    // window is gone when the call returns.
    bool DoEvents() override {
        log.push_back("DoEvents");
        if (unloadOn == "DoEvents") alive = false;
        return alive;
    }

    void SetControlEnabled(bool enabled) override { controlEnabled = enabled; }
    void SetControlForeColor(OleColor) override {}
    // Grows and does not shrink: a minimum of 400 lifts the height from 375 to 400 and leaves the
    // width at 1125.
    void EnforceMinimumSize(double twips) override {
        if (twipsHeight < twips) twipsHeight = twips;
        if (twipsWidth < twips) twipsWidth = twips;
    }

    forms::FontDescription ControlFont() override { return font; }
    void SetControlFont(const forms::FontDescription& f) override { font = f; }
    std::int16_t ControlMousePointer() override { return mousePointer; }
    void SetControlMousePointer(std::int16_t pointer) override { mousePointer = pointer; }
    forms::PictureRef ControlMouseIcon() override { return mouseIcon; }
    void SetControlMouseIcon(forms::PictureRef icon) override { mouseIcon = icon; }
    // Any number is a 16 x 16 bitmap.
    forms::PicturePtr LoadPicture(forms::PictureRef) override {
        platform::WindowDC screen(nullptr);
        return forms::Picture::FromBitmap(platform::unique_hbitmap(CreateCompatibleBitmap(screen.get(), 16, 16)));
    }
    void StartHooks() override { hooked = true; }

private:
    // Builds the log entry and reports whether the window still lives. With logArguments set, a
    // press gives "MouseDown(1,0,10,10)"; an event without arguments stays a bare name, with no
    // brackets.
    template <class... Args> bool Raise(const char* name, Args... args) {
        std::ostringstream entry;
        entry << name;
        if (sizeof...(args) > 0 && logArguments) {
            entry << "(";
            // Empty before the first argument and a comma from then on, so no comma leads or
            // trails.
            const char* separator = "";
            ((entry << separator << args, separator = ","), ...);
            (void)separator;
            entry << ")";
        }
        // Logged before the window is marked as gone, so the event that unloads it still appears.
        // Afterwards alive stays false and each later event reports false as well.
        log.push_back(entry.str());
        if (unloadOn == name) alive = false;
        return alive;
    }
};

} // namespace tarvolin::controls::test
