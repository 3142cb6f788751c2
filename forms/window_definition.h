#pragma once

#include <string>
#include <vector>

#include "forms/form.h"
#include "forms/geometry.h"
#include "forms/property_bag.h"

namespace tarvolin::forms {

// One control of a window table. The container names a control earlier in the table (empty: the
// form); "Frame1(2)" names an element of a control array. The saved settings hold the control's
// own keys and the extender's: "Visible", "Enabled", "TabStop", "ToolTipText", "Tag", "Align".
struct ControlDefinition {
    std::wstring kind{};
    std::wstring name{};
    int index = -1;
    std::wstring container{};
    TwipsRect rect{};
    PropertyBag settings{};
};

// A window as data: its own properties and the table of its controls, in creation order.
struct WindowDefinition {
    std::wstring caption{};
    TwipsRect rect{0, 0, 4800, 3600};  // outer placement, twips
    BorderStyle borderStyle = BorderStyle::None;
    StartUpPosition startUpPosition = StartUpPosition::Manual;
    bool maxButton = true;
    bool minButton = true;
    bool controlBox = true;
    bool showInTaskbar = true;
    bool moveable = true;
    OleColor backColor = 0x8000000F;
    OleColor foreColor = 0x80000012;
    std::wstring fontName{};  // the controls' ambient font; no name: "宋体" 9
    double fontSize = 9;
    std::vector<ControlDefinition> controls{};
};

} // namespace tarvolin::forms
