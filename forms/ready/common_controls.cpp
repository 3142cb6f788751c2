/*
 * Asks the common controls library to register the classes the flags select.
 */
#include "forms/ready/common_controls.h"

#include <commctrl.h>

namespace tarvolin::forms {

void EnsureCommonControls(DWORD classes) {
    INITCOMMONCONTROLSEX init{sizeof init, classes};
    InitCommonControlsEx(&init);
}

} // namespace tarvolin::forms
