/*
 * Links the control names used in window tables to the classes that implement them, one
 * registration for each name.
 */
#include "forms/intrinsic/intrinsic_kinds.h"

#include "forms/control_kinds.h"
#include "forms/intrinsic/check_box.h"
#include "forms/intrinsic/combo_box.h"
#include "forms/intrinsic/frame.h"
#include "forms/intrinsic/image.h"
#include "forms/intrinsic/label.h"
#include "forms/intrinsic/line.h"
#include "forms/intrinsic/picture_box.h"
#include "forms/intrinsic/text_box.h"
#include "forms/intrinsic/timer.h"
#include "forms/ready/date_picker.h"
#include "forms/ready/grid.h"
#include "forms/ready/status_bar.h"

namespace tarvolin::forms {

// Each string is the key a table uses, so changing one breaks the tables that name it. A new
// control needs its header included above and a line here.
void RegisterIntrinsicControlKinds() {
    RegisterControlKind<Label>(L"Label");
    RegisterControlKind<TextBox>(L"TextBox");
    RegisterControlKind<ComboBox>(L"ComboBox");
    RegisterControlKind<CheckBox>(L"CheckBox");
    RegisterControlKind<Frame>(L"Frame");
    RegisterControlKind<PictureBox>(L"PictureBox");
    RegisterControlKind<Image>(L"Image");
    RegisterControlKind<Line>(L"Line");
    RegisterControlKind<Timer>(L"Timer");
    RegisterControlKind<StatusBar>(L"StatusBar");
    RegisterControlKind<DatePicker>(L"DatePicker");
    RegisterControlKind<Grid>(L"Grid");
}

} // namespace tarvolin::forms
