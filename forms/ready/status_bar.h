#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace tarvolin::forms {

// A status bar of text panels (msctls_statusbar32), placed where its window says rather than docked.
// Panels are numbered from 1, as the windows name them.
class StatusBar {
public:
    StatusBar() = default;
    ~StatusBar();
    StatusBar(const StatusBar&) = delete;
    StatusBar& operator=(const StatusBar&) = delete;

    void Create(HWND parent, const RECT& pixels);
    HWND hwnd() const { return hwnd_; }

    // One panel per width, left to right; texts of panels that stay are kept.
    void SetPanelWidths(const std::vector<int>& pixels);
    int PanelCount() const { return static_cast<int>(texts_.size()); }
    void SetPanelText(int panel, const std::wstring& text);
    // What the bar shows in the panel.
    std::wstring PanelText(int panel) const;

private:
    void CheckPanel(int panel) const;

    HWND hwnd_ = nullptr;
    std::vector<std::wstring> texts_;
};

} // namespace tarvolin::forms
