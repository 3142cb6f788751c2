/*
 * Plays the host around a TabStrip so that tests can run the strip without a window and read the
 * outcome from plain fields. A test adds controls to FakeSite; the strip gets pointers to those
 * same objects, so whatever it sets on them can be read back directly. Calls that would act on a
 * real window are recorded, answered with fixed values or ignored. EventLog connects to the
 * strip's events and can also refuse a tab switch.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "controls/tabstrip/strip/tab_strip.h"
#include "forms/error.h"

namespace tarvolin::test {

using controls::OleColor;
using controls::TabStrip;
using controls::tabstrip::ContainedControl;

// A contained control: its twips place and whether it is shown. A broken one has no usable Left.
struct FakeControl final : ContainedControl {
    double left = 0, top = 0, width = 0, height = 0;
    bool visible = false;
    bool broken = false;

    double Left() const override {
        // Reading and writing Left both throw, while the other setters of a broken control keep
        // working.
        if (broken) throw forms::RuntimeError(438, L"Object doesn't support this property or method");
        return left;
    }
    void SetLeft(double twips) override {
        if (broken) throw forms::RuntimeError(438, L"Object doesn't support this property or method");
        left = twips;
    }
    void SetTop(double twips) override { top = twips; }
    void SetWidth(double twips) override { width = twips; }
    void SetHeight(double twips) override { height = twips; }
    void SetVisible(bool shown) override { visible = shown; }
};

// The host around the strip, recording what the strip asks of it.
struct FakeSite final : controls::TabStripSite {
    // ContainedControls and adopted hold raw pointers into this deque. Growing it at the end
    // leaves existing elements in place, which a vector would not promise.
    std::deque<FakeControl> controls; // stable addresses
    double width = 5180;              // the main window's strip
    bool userMode = true;
    OleColor ambientBackColor = controls::tabstrip::SystemColor(COLOR_BTNFACE);
    forms::FontDescription ambientFont{L"宋体", 9};
    bool enabled = true;
    bool alive = true;
    std::vector<std::wstring> notices;
    int repaints = 0;
    int suspended = 0; // depth of SuspendDrawing

    FakeControl& Add(double left) {
        // Only left is given; the control starts hidden, with its other measures at 0.
        controls.emplace_back().left = left;
        return controls.back();
    }

    std::vector<ContainedControl*> ContainedControls() override {
        std::vector<ContainedControl*> all;
        for (FakeControl& control : controls)
            all.push_back(&control);
        return all;
    }
    void Adopt(ContainedControl& control) override { adopted.push_back(&control); }
    double WidthTwips() const override { return width; }
    bool UserMode() const override { return userMode; }
    OleColor AmbientBackColor() const override { return ambientBackColor; }
    forms::FontDescription AmbientFont() const override { return ambientFont; }
    void PropertyChanged(const wchar_t* name) override { notices.emplace_back(name); }
    bool Alive() const override { return alive; }
    HWND Window() const override { return nullptr; }
    HWND HostWindow() const override { return nullptr; }
    // Runs body on the caller's stack, so its effects are complete when Dispatch returns.
    void Dispatch(const std::function<void()>& body) override { body(); }
    HDC SurfaceDC() const override { return nullptr; }
    void ClearSurface() override {}
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    // At 15 twips a pixel, 5180 twips make 345 whole pixels. This value stays fixed when a test
    // changes width.
    int ScaleWidth() const override { return 345; }
    int ScaleHeight() const override { return 147; }
    // Balanced calls return the depth to 0; a resume without its suspend shows as a negative
    // number.
    void SuspendDrawing(bool suspend) override { suspended += suspend ? 1 : -1; }
    void RepaintNow() override { ++repaints; }
    void SurfaceChanged(const RECT*) override {}

    std::vector<ContainedControl*> adopted;
};

// Every event of the strip, as text in the order raised.
struct EventLog {
    std::vector<std::wstring> events;
    bool cancel = false; // what a BeforeTabSwitch handler answers

    // The handlers capture this, so the log has to stay at its address for as long as the strip
    // may raise events.
    explicit EventLog(TabStrip& strip) {
        strip.BeforeTabSwitch.Connect([this](short tab, bool& bCancel) {
            events.push_back(L"BeforeTabSwitch(" + std::to_wstring(tab) + L")");
            // Set after the entry is written, so a refused switch still leaves its BeforeTabSwitch
            // line.
            bCancel = cancel;
        });
        strip.TabSwitch.Connect([this](short tab) { events.push_back(L"TabSwitch(" + std::to_wstring(tab) + L")"); });
        strip.TabInsert.Connect([this](long tab) { events.push_back(L"TabInsert(" + std::to_wstring(tab) + L")"); });
        strip.TabRemove.Connect([this](long tab) { events.push_back(L"TabRemove(" + std::to_wstring(tab) + L")"); });
        strip.AfterCompleteInit.Connect([this] { events.push_back(L"AfterCompleteInit"); });
    }
    void Clear() { events.clear(); }
};

} // namespace tarvolin::test
