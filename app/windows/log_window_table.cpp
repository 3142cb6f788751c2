/*
 * Describes the usage-log window as data, with positions in twips. Small helpers each make one row
 * and name the panel that holds it, so those rows are placed from the panel's corner, not the
 * window's. Build joins them with the grid and the status bar and adds the frame;
 * ForNameDefinition keeps the one result for all callers.
 */
#include "app/windows/log_window_table.h"

#include <string>

#include "app/windows/house_frame.h"

namespace tarvolin::app {

namespace {

using forms::ControlDefinition;
using forms::PropertyBag;

const forms::FontDescription kSong9{L"宋体", 9};

// Both panels start from this bag; Build then adds Style to the button panel and Theme to the
// filter panel.
PropertyBag PanelLook(const wchar_t* caption) {
    return {{L"Caption", std::wstring(caption)}, {L"HeaderLightColor", 0x606060},
            {L"HeaderDarkColor", 0x606060},      {L"BackLightColor", 0xFFFFFF},
            {L"BackDarkColor", 0xFFFFFF},        {L"BorderColor", 0x000000},
            {L"TextColor", 0xFFFFFF}};
}

// The starting text is the same word that Choices puts first in the list, so the two have to
// change together.
ControlDefinition FilterBox(const wchar_t* name, double top, std::wstring items) {
    return {L"ComboBox",
            name,
            -1,
            L"TitledPanel1",
            {120, top, 1095, 300},
            {{L"Style", 0}, {L"List", std::move(items)}, {L"Text", std::wstring(L"所有")}}};
}

ControlDefinition FilterLabel(const wchar_t* name, double top, const wchar_t* caption) {
    return {L"Label",
            name,
            -1,
            L"TitledPanel1",
            {1320, top, 255, 255},
            {{L"Caption", std::wstring(caption)}, {L"BackStyle", 0}}};
}

// Callers step the top by 480, and the last button, at 1560, ends at 1935, inside the panel's
// height of 2075. ForName connects its click handlers by these names.
ControlDefinition PanelButton(const wchar_t* name, double top, const wchar_t* caption) {
    return {L"SkinButton",
            name,
            -1,
            L"TitledPanel2",
            {120, top, 1455, 375},
            {{L"ButtonStyle", 5},
             {L"BackColor", 0x606060},
             {L"ForeColor", 0xFFFFFF},
             {L"Font", kSong9},
             {L"ShowFocusRect", true},
             {L"Caption", std::wstring(caption)}}};
}

// "所有", then first to last.
std::wstring Choices(int first, int last) {
    // The line break goes before each number, so none trails: 1 to 3 gives 所有, 1, 2, 3 on four
    // lines. With first above last, 所有 stands alone.
    std::wstring items = L"所有";
    for (int n = first; n <= last; ++n)
        items += L"\n" + std::to_wstring(n);
    return items;
}

forms::WindowDefinition Build() {
    forms::WindowDefinition d;
    d.caption = L"宽带使用时间";
    d.rect = {0, 0, 9990, 5010};
    d.maxButton = false;
    d.minButton = false;
    d.startUpPosition = forms::StartUpPosition::CenterScreen;
    PropertyBag buttons = PanelLook(L"选择按钮");
    buttons.Set(L"Style", 1);
    PropertyBag filter = PanelLook(L"查询条件");
    filter.Set(L"Theme", 8);
    // ForName addresses the grid columns by index: it sets the widths of 0 to 4 and hides 5, the
    // last heading here. The status bar's three panel widths add up to its own width, 2400 + 3000
    // + 4475 = 9875.
    d.controls = {
        {L"Grid",
         L"DataGrid1",
         -1,
         L"",
         {120, 570, 7950, 4050},
         {{L"Columns", std::wstring(L"开始时间\n持续时间\n断网状况\n发送数据\n接受数据\n处理数据")}}},
        {L"TitledPanel", L"TitledPanel1", -1, L"", {8160, 570, 1665, 1890}, std::move(filter)},
        FilterBox(L"Combo1", 480, Choices(2009, 2020)),
        FilterLabel(L"Label1", 600, L"年"),
        FilterBox(L"Combo2", 960, Choices(1, 12)),
        FilterLabel(L"Label2", 1080, L"月"),
        FilterBox(L"Combo3", 1440, Choices(1, 31)),
        FilterLabel(L"Label3", 1560, L"日"),
        {L"TitledPanel", L"TitledPanel2", -1, L"", {8160, 2550, 1665, 2075}, std::move(buttons)},
        PanelButton(L"cmdSearch", 120, L"查 询"),
        PanelButton(L"cmdAdd", 600, L"添 加"),
        PanelButton(L"cmdDel", 1080, L"删 除"),
        PanelButton(L"cmdExit", 1560, L"退 出"),
        {L"StatusBar",
         L"StatusBar1",
         -1,
         L"",
         {45, 4680, 9875, 255},
         {{L"PanelWidths", std::wstring(L"2400,3000,4475")}}},
    };
    // Only the grid, the two panels and the status bar move into the frame; the boxes, labels and
    // buttons already name a panel and stay in it.
    PutInHouseFrame(d, {{L"BorderStyle", 0}, {L"MaxButton", false}, {L"MinButton", false}, {L"CustomBackColor", 0xD8E9ECu}});
    return d;
}

} // namespace

const forms::WindowDefinition& ForNameDefinition() {
    static const forms::WindowDefinition definition = Build();
    return definition;
}

} // namespace tarvolin::app
