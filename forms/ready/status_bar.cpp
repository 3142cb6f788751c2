/*
 * Runs a status bar whose panels live in two vectors of equal length, widths_ and texts_. Both are
 * kept beside the window, so panels can be set up before it exists and ApplyPanels can send them
 * whole on creation or after a change of widths. Callers number panels from 1, the vectors and the
 * window from 0, hence the panel - 1 after each CheckPanel.
 */
#include "forms/ready/status_bar.h"

#include <commctrl.h>

#include "forms/error.h"
#include "forms/intrinsic/saved_lists.h"
#include "forms/ready/common_controls.h"
#include "forms/units.h"

namespace tarvolin::forms {

// Braces make one width of 0, parentheses one empty text: a single panel, which ApplyPanels
// stretches over the bar.
StatusBar::StatusBar() : widths_{0}, texts_(1) {
    SetTabStop(false);
}

void StatusBar::CreateWindowIn(HWND parent, const RECT& pixels) {
    EnsureCommonControls(ICC_BAR_CLASSES);
    // Left to itself a status bar moves to the bottom of its parent and sizes itself; the CCS_
    // styles make it keep the given rectangle.
    CreateSystemHandle(0, STATUSCLASSNAMEW, nullptr, ChildStyle() | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER,
                       pixels, parent);
    if (!hWnd()) return;
    SendMessageW(hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    ApplyPanels();
}

void StatusBar::SetPanelWidths(std::vector<double> twips) {
    // Refused before anything changes, so the bar keeps at least one panel.
    if (twips.empty())
        throw RuntimeError(kInvalidPropertyValue, RuntimeError::StandardDescription(kInvalidPropertyValue));
    widths_ = std::move(twips);
    // Panels that remain keep their texts, new ones start empty.
    texts_.resize(widths_.size());
    ApplyPanels();
}

void StatusBar::ApplyPanels() {
    if (!hWnd()) return;
    // edges from the running total, so that rounding each width does not add up along the bar
    std::vector<int> rightEdges;
    // The bar wants right edges, not widths: widths of 100, 50 and 50 twips add up to edges at
    // 100, 150 and 200 before they become pixels.
    double edge = 0;
    for (double width : widths_)
        rightEdges.push_back(PixelScale::Screen().WholePixelsX(edge += width));
    // a single panel without a width fills the bar
    if (rightEdges.size() == 1 && rightEdges[0] == 0) rightEdges[0] = -1;
    // An edge of -1 reaches to the right end of the bar.
    SendMessageW(hWnd(), SB_SETPARTS, rightEdges.size(), reinterpret_cast<LPARAM>(rightEdges.data()));
    for (size_t i = 0; i < texts_.size(); ++i)
        SendMessageW(hWnd(), SB_SETTEXTW, i, reinterpret_cast<LPARAM>(texts_[i].c_str()));
}

void StatusBar::SetPanelText(int panel, const std::wstring& text) {
    CheckPanel(panel);
    // Stored even when a window exists, because ApplyPanels sends the texts again from here.
    texts_[panel - 1] = text;
    if (hWnd()) SendMessageW(hWnd(), SB_SETTEXTW, panel - 1, reinterpret_cast<LPARAM>(text.c_str()));
}

std::wstring StatusBar::PanelText(int panel) const {
    CheckPanel(panel);
    if (!hWnd()) return texts_[panel - 1];
    // The low word is the length; the high word tells how the text is drawn.
    auto length = LOWORD(SendMessageW(hWnd(), SB_GETTEXTLENGTHW, panel - 1, 0));
    // One more character for the zero that SB_GETTEXTW writes, cut off again below.
    std::wstring text(length + 1, L'\0');
    SendMessageW(hWnd(), SB_GETTEXTW, panel - 1, reinterpret_cast<LPARAM>(text.data()));
    text.resize(length);
    return text;
}

void StatusBar::SetFont(FontDescription font) {
    font_.Set(std::move(font));
    if (hWnd()) SendMessageW(hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
}

void StatusBar::CheckPanel(int panel) const {
    if (panel < 1 || panel > PanelCount())
        throw RuntimeError(kSubscriptOutOfRange, RuntimeError::StandardDescription(kSubscriptOutOfRange));
}

void StatusBar::ReadProperties(const PropertyBag& settings) {
    SetFont(settings.ReadFont(L"Font", ControlFont::Default()));
    std::vector<double> widths = ReadNumberList(settings, L"PanelWidths");
    // SetPanelWidths would raise an error on an empty list; skipping it keeps the present panels.
    if (!widths.empty()) SetPanelWidths(std::move(widths));
}

} // namespace tarvolin::forms
