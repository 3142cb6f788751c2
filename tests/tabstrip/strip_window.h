#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/tabstrip/tab_strip_control.h"
#include "forms/form.h"
#include "forms/window_definition.h"
#include "tests/support/message_pump.h"

namespace tarvolin::test {

using controls::TabStrip;
using controls::TabStripControl;

inline constexpr double kBand = 10000; // twips

// A form with the main window's strip (345 by 147 pixels, six tabs, tab 0 shown) and one label on
// each page, named Page0 to Page5 and standing at Left 600 of its page.
const forms::WindowDefinition& StripHostTable();

// The strip's events, as text in the order raised.
struct StripEvents {
    explicit StripEvents(TabStrip& strip);
    std::vector<std::string> log;
    // A handler run inside BeforeTabSwitch, before the answer.
    std::function<void()> beforeSwitch;
    bool cancel = false;
};

// The host form shown without taking the activation, the strip drawn in the main window's look.
class StripWindow {
public:
    StripWindow();
    ~StripWindow();
    StripWindow(const StripWindow&) = delete;
    StripWindow& operator=(const StripWindow&) = delete;

    forms::Form& form() { return *form_; }
    TabStripControl& control() { return *control_; }
    TabStrip& strip() const { return control_->Strip(); }
    HWND window() const { return control_->hWnd(); }
    // The middle of tab i's row, as the last paint laid it out.
    POINT TabPoint(long i) const;
    double PageLeft(long tab) const;
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // A mouse move over a point of the strip, the real pointer put there first: the strip asks the
    // system which window the pointer is over.
    void MoveTo(POINT at) const;
    void Click(POINT at, int button = 1) const;
    void Key(UINT key, int shift = 0) const;
    COLORREF Surface(int x, int y) const;

private:
    std::unique_ptr<forms::Form> form_;
    TabStripControl* control_ = nullptr;
};

} // namespace tarvolin::test
