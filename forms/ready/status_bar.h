#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/intrinsic/control_font.h"

namespace tarvolin::forms {

// A status bar of text panels (msctls_statusbar32), placed where its window definition says rather
// than docked. Panels are numbered from 1, as the windows name them; widths are in twips.
class StatusBar : public Control {
public:
    StatusBar();

    // One panel per width, left to right; the texts of panels that stay are kept.
    void SetPanelWidths(std::vector<double> twips);
    int PanelCount() const { return static_cast<int>(texts_.size()); }
    void SetPanelText(int panel, const std::wstring& text);
    // What the bar shows in the panel.
    std::wstring PanelText(int panel) const;

    const FontDescription& Font() const { return font_.Description(); }
    void SetFont(FontDescription font);

protected:
    void CreateWindowIn(HWND parent, const RECT& pixels) override;
    void ReadProperties(const PropertyBag& settings) override;

private:
    void CheckPanel(int panel) const;
    void ApplyPanels();

    std::vector<double> widths_;
    std::vector<std::wstring> texts_;
    ControlFont font_;
};

} // namespace tarvolin::forms
