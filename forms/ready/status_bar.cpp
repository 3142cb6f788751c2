#include "forms/ready/status_bar.h"

#include <commctrl.h>

#include "forms/error.h"
#include "forms/ready/common_controls.h"

namespace tarvolin::forms {

StatusBar::~StatusBar() {
    if (hwnd_) DestroyWindow(hwnd_);
}

void StatusBar::Create(HWND parent, const RECT& pixels) {
    EnsureCommonControls(ICC_BAR_CLASSES);
    // no parent alignment and no resizing: the window definition places the bar
    hwnd_ = CreateWindowExW(0, STATUSCLASSNAMEW, nullptr,
                            WS_CHILD | WS_VISIBLE | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER, pixels.left,
                            pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top, parent, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    SetPanelWidths({pixels.right - pixels.left});
}

void StatusBar::SetPanelWidths(const std::vector<int>& pixels) {
    std::vector<int> rightEdges;
    int edge = 0;
    for (int width : pixels)
        rightEdges.push_back(edge += width);
    texts_.resize(pixels.size());
    SendMessageW(hwnd_, SB_SETPARTS, rightEdges.size(), reinterpret_cast<LPARAM>(rightEdges.data()));
    for (size_t i = 0; i < texts_.size(); ++i)
        SendMessageW(hwnd_, SB_SETTEXTW, i, reinterpret_cast<LPARAM>(texts_[i].c_str()));
}

void StatusBar::SetPanelText(int panel, const std::wstring& text) {
    CheckPanel(panel);
    texts_[panel - 1] = text;
    SendMessageW(hwnd_, SB_SETTEXTW, panel - 1, reinterpret_cast<LPARAM>(text.c_str()));
}

std::wstring StatusBar::PanelText(int panel) const {
    CheckPanel(panel);
    auto length = LOWORD(SendMessageW(hwnd_, SB_GETTEXTLENGTHW, panel - 1, 0));
    std::wstring text(length + 1, L'\0');
    SendMessageW(hwnd_, SB_GETTEXTW, panel - 1, reinterpret_cast<LPARAM>(text.data()));
    text.resize(length);
    return text;
}

void StatusBar::CheckPanel(int panel) const {
    if (panel < 1 || panel > PanelCount())
        throw RuntimeError(kSubscriptOutOfRange, RuntimeError::StandardDescription(kSubscriptOutOfRange));
}

} // namespace tarvolin::forms
