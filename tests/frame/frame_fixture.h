#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/frame/skin_frame.h"
#include "forms/form.h"
#include "forms/window_definition.h"
#include "tests/support/message_pump.h"

namespace tarvolin::test {

using controls::SkinFrame;

// What the frames made by the test kind see of the visual style.
struct StyleAnswers {
    bool on = false;
    bool themeData = true; // "ExplorerBar" theme data opens
    std::wstring name;
};
StyleAnswers& VisualStyle();

// What the test frames see of the desktop: the work area (none: the system's) and the user's language.
struct DesktopAnswers {
    std::optional<RECT> workArea;
    std::string language = "English";
    int workAreaReads = 0;
};
DesktopAnswers& Desktop();

// Each popup of a test frame's system menu, which closes at once unless `choose` picks an item.
struct PopupCall {
    POINT at;
    std::wstring defaultCaption;
};
std::vector<PopupCall>& Popups();

// Every report box the test frames would have shown, with its text; ErrorLog.txt goes to a folder of the tests.
std::vector<std::wstring>& ReportBoxes();

// "SkinFrame" made with the answers above and the recording reporter; the intrinsic kinds too.
void RegisterTestFrame();
std::unique_ptr<SkinFrame> NewTestFrame();

// The house look of every framed window.
forms::PropertyBag HouseLook();

// Pixels at 15 twips a pixel.
constexpr double Twips(double pixels) {
    return pixels * 15.0;
}

// A borderless test window of 300 x 200 pixels at the screen's top left, "SkinFrame1" over it with the
// given settings, and the given controls inside it. Loaded hidden; Show() puts it on the screen.
class FrameHost {
public:
    explicit FrameHost(forms::PropertyBag settings, std::vector<forms::ControlDefinition> inside = {},
                       std::wstring caption = L"", std::wstring fontName = L"", double fontSize = 9);
    ~FrameHost();
    FrameHost(const FrameHost&) = delete;
    FrameHost& operator=(const FrameHost&) = delete;

    forms::Form& form() { return *form_; }
    SkinFrame& frame() { return form_->Get<SkinFrame>(L"SkinFrame1"); }
    bool loaded() const { return form_->Loaded(); }
    COLORREF At(int x, int y);
    LRESULT SendHost(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    // Active or inactive, as the system tells the host.
    void Activate(bool active) { SendHost(WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE); }
    void Show();

private:
    forms::WindowDefinition table_;
    std::unique_ptr<forms::Form> form_;
};

// A control of the test window placed inside the frame, its top in pixels.
forms::ControlDefinition Inside(const wchar_t* kind, const wchar_t* name, double topPixels);

// Each test starts with no report and the visual style off, and ends with no report.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReportBoxes().clear();
        VisualStyle() = {};
        Desktop() = {};
        Popups().clear();
    }
    void TearDown() override {
        VisualStyle() = {};
        EXPECT_TRUE(ReportBoxes().empty()) << "a frame reported an error";
    }
};

} // namespace tarvolin::test
