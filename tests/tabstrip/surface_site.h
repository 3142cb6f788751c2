/*
 * Gives a TabStrip a host without a window, so that what it draws lands in a memory bitmap whose
 * pixels a test can read. The site answers the strip's questions from its public fields, which a
 * test may change between calls, and takes the size and the drawing surface from the one bitmap.
 * MakeMainWindowStrip then brings a strip into the main window's look.
 */
#pragma once

#include <string>
#include <vector>

#include "controls/tabstrip/strip/tab_strip.h"
#include "tests/support/pixels.h"

namespace tarvolin::test {

using controls::OleColor;
using controls::TabStrip;

// The host of a strip that draws into a memory bitmap and has no window.
struct SurfaceSite final : controls::TabStripSite {
    SurfaceSite(int width, int height) : surface(width, height) {}

    MemoryBitmap surface;
    std::vector<std::wstring> notices;
    bool userMode = true;
    bool enabled = true;

    std::vector<controls::tabstrip::ContainedControl*> ContainedControls() override { return {}; }
    void Adopt(controls::tabstrip::ContainedControl&) override {}
    // Fifteen twips a pixel, 1440 to the inch at 96 dots: a surface 300 pixels wide reports 4500
    // twips.
    double WidthTwips() const override { return surface.width() * 15.0; }
    bool UserMode() const override { return userMode; }
    OleColor AmbientBackColor() const override { return 0x8000000F; }
    forms::FontDescription AmbientFont() const override { return {L"宋体", 9}; }
    void PropertyChanged(const wchar_t* name) override { notices.emplace_back(name); }
    bool Alive() const override { return true; }
    HWND Window() const override { return nullptr; }
    HWND HostWindow() const override { return nullptr; }
    // Runs the body before returning, so an exception it throws passes straight to the caller of
    // Dispatch.
    void Dispatch(const std::function<void()>& body) override { body(); }
    HDC SurfaceDC() const override { return surface.dc(); }
    void ClearSurface() override {}
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    int ScaleWidth() const override { return surface.width(); }
    int ScaleHeight() const override { return surface.height(); }
    void SuspendDrawing(bool) override {}
    void RepaintNow() override {}
    void SurfaceChanged(const RECT*) override {}
};

// The main window's strip: six tabs, PropertyPages in theme 2, the page colour it stores.
inline void MakeMainWindowStrip(TabStrip& strip) {
    // The defaults come first, for the settings below to replace; the count of six precedes the
    // loop, which captions tabs 0 to 5.
    strip.UserControl_InitProperties();
    strip.SetTabStyle(1);
    strip.SetTabTheme(2);
    strip.SetActiveTabBackEndColor(0x00F4F4F4);
    strip.SetTabCount(6);
    const wchar_t* captions[] = {L"连接宽带", L"新建宽带", L"定时操作", L"相关设置", L"关于软件", L"  "};
    for (long i = 0; i < 6; ++i)
        strip.SetTabCaption(i, captions[i]);
}

} // namespace tarvolin::test
