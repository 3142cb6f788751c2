/*
 * Loads a form from a table of control definitions and checks that the saved settings reach the
 * controls. The table gives kinds, names, containers and property values as data; the test fetches
 * controls by name and type and compares their properties, and for some also the native window's
 * state.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "forms/form.h"
#include "forms/intrinsic/check_box.h"
#include "forms/intrinsic/combo_box.h"
#include "forms/intrinsic/intrinsic_kinds.h"
#include "forms/intrinsic/label.h"
#include "forms/intrinsic/line.h"
#include "forms/intrinsic/picture_box.h"
#include "forms/intrinsic/text_box.h"
#include "forms/intrinsic/timer.h"
#include "forms/ready/date_picker.h"
#include "forms/ready/grid.h"
#include "forms/ready/status_bar.h"
#include "forms/window_definition.h"

namespace tarvolin::forms {
namespace {

// Pieces of the dialer's windows, as their tables store them.
const WindowDefinition kWindow{
    .rect = {0, 0, 9990, 5010},
    .controls = {
        {L"TextBox", L"TextPassWord1", -1, L"", {1080, 1200, 3855, 320}, {{L"passwordchar", L"*"}, {L"maxlength", 6}}},
        {L"ComboBox",
         L"CComTime",
         -1,
         L"",
         {4050, 1250, 840, 300},
         {{L"style", 2}, {L"list", L"3秒\n5秒\n10秒"}, {L"text", L"5秒"}}},
        {L"CheckBox", L"Check1", -1, L"", {240, 520, 1215, 255}, {{L"caption", L"定时关机:"}, {L"value", 1}}},
        {L"PictureBox", L"pic", -1, L"", {120, 360, 1245, 1275}, {{L"backcolor", 0xF4F4F4u}, {L"borderstyle", 0}}},
        {L"Line",
         L"Line2",
         -1,
         L"pic",
         {},
         {{L"x1", 630}, {L"y1", 630}, {L"x2", 975}, {L"y2", 645}, {L"borderwidth", 2}}},
        {L"Label",
         L"lblSecond",
         -1,
         L"pic",
         {420, 720, 435, 285},
         {{L"caption", L"0"}, {L"backstyle", 0}, {L"alignment", 2}}},
        {L"Timer", L"Timer1", -1, L"", {}, {{L"interval", 200}}},
        {L"StatusBar", L"StatusBar1", -1, L"", {45, 4680, 9875, 255}, {{L"panelwidths", L"3000,3000,3875"}}},
        {L"DatePicker",
         L"DTPicker2",
         -1,
         L"",
         {2760, 795, 1335, 300},
         {{L"format", 3}, {L"customformat", L"HH:mm:ss"}, {L"updown", true}}},
        {L"Grid", L"DataGrid1", -1, L"", {120, 570, 7950, 4050}, {{L"columns", L"开始时间\n持续时间"}}},
    }};

TEST(WindowTable, EachControlReadsItsSavedSettings) {
    // The table names the kinds as text, so they must be registered before the form loads and
    // looks them up.
    RegisterIntrinsicControlKinds();
    Form form(L"ForName", kWindow);
    form.Load();

    auto& password = form.Get<TextBox>(L"TextPassWord1");
    EXPECT_EQ(password.PasswordChar(), L'*');
    // Read from the edit window itself, to show that the limit got past the TextBox object.
    EXPECT_EQ(SendMessageW(password.hWnd(), EM_GETLIMITTEXT, 0, 0), 6);
    auto& interval = form.Get<ComboBox>(L"CComTime");
    EXPECT_EQ(interval.Style(), ComboBox::Kind::DropdownList);
    // The low two bits of the window style hold the combo box type. The saved style 2 stands for
    // the drop-down list, whose native value is 3, so the number can't be passed on as it is.
    EXPECT_EQ(GetWindowLongPtrW(interval.hWnd(), GWL_STYLE) & 3, CBS_DROPDOWNLIST);
    // The saved text is the second line of the saved list, so loading it selects index 1.
    EXPECT_EQ(interval.ListIndex(), 1);
    EXPECT_EQ(form.Get<CheckBox>(L"Check1").Value(), 1);
    auto& pic = form.Get<PictureBox>(L"pic");
    EXPECT_EQ(pic.BackColor(), 0xF4F4F4u);
    auto& hand = form.Get<Line>(L"Line2");
    // The table ties the line to its picture box by the name pic, which must lead to the very
    // object that the form returns for that name.
    EXPECT_EQ(hand.Container(), &pic);
    EXPECT_EQ(hand.X2(), 975);
    EXPECT_EQ(hand.BorderWidth(), 2);
    auto& seconds = form.Get<Label>(L"lblSecond");
    // The label has a window of its own, so its container must also be its parent window, not just
    // be noted in the object.
    EXPECT_EQ(GetParent(seconds.hWnd()), pic.hWnd());
    EXPECT_EQ(seconds.BackStyle(), Label::Back::Transparent);
    EXPECT_EQ(form.Get<Timer>(L"Timer1").Interval(), 200u);
    // One panel comes from each number in the comma-separated text 3000,3000,3875.
    EXPECT_EQ(form.Get<StatusBar>(L"StatusBar1").PanelCount(), 3);
    auto& picker = form.Get<DatePicker>(L"DTPicker2");
    EXPECT_EQ(picker.GetKind(), DatePicker::Kind::Time);
    // DTS_TIMEFORMAT has more than one bit and shares one with DTS_UPDOWN, so the whole mask is
    // compared; a test for non-zero would also pass for a date picker with up-down arrows.
    EXPECT_EQ(GetWindowLongPtrW(picker.hWnd(), GWL_STYLE) & DTS_TIMEFORMAT, DTS_TIMEFORMAT);
    EXPECT_EQ(picker.CustomFormat(), L"HH:mm:ss");
    auto& grid = form.Get<Grid>(L"DataGrid1");
    EXPECT_EQ(grid.ColumnCount(), 2);
    // The column captions are split at the line break and counted from 0, so the second is at 1.
    EXPECT_EQ(grid.ColumnAt(1).caption, L"持续时间");
    form.Unload();
}

} // namespace
} // namespace tarvolin::forms
