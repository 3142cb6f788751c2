#pragma once

// The tray menu: ForMenu.

#include "forms/form.h"
#include "forms/intrinsic/menu.h"

namespace tarvolin::app {

class ForMain;

// The tray menu: a form that is never shown, holding the popup menu MenuTray. Its items act on the
// main window.
class ForMenu final : public forms::Form {
public:
    explicit ForMenu(ForMain& main);

    forms::Menu MenuTray{L"MenuTray"};
    forms::MenuItem& MenuConnect;
    forms::MenuItem& MenuBreak;
    forms::MenuItem& MenuTime;
    forms::MenuItem& MenuSetup;
    forms::MenuItem& MenuExit;

    void MenuConnect_Click();
    void MenuBreak_Click();
    void MenuTime_Click();
    void MenuSetup_Click();
    void MenuExit_Click();

private:
    ForMain& main_;
};

} // namespace tarvolin::app
