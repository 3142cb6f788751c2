/*
 * Builds the tray's popup menu and passes each click on to the main window, so the menu keeps no
 * state of its own beyond the reference to that window, which must outlive it.
 */
#include "app/windows/tray_menu.h"

#include "app/windows/main_window.h"
#include "forms/window_definition.h"

namespace tarvolin::app {

namespace {

const forms::WindowDefinition& Definition() {
    static const forms::WindowDefinition definition{.caption = L"ForMenu", .showInTaskbar = false};
    return definition;
}

} // namespace

// Members are initialised in the order of their declaration, so MenuTray exists before items are
// added, and that order is also the menu's. The comma expressions add a separator first and then
// yield the item the reference binds to.
ForMenu::ForMenu(ForMain& main)
    : Form(L"ForMenu", Definition()), MenuConnect(MenuTray.Add(L"MenuConnect", L"连接网络(&C)")),
      MenuBreak(MenuTray.Add(L"MenuBreak", L"断开网络(&B)")),
      MenuTime((MenuTray.Add(L"MenuSep1", L"-"), MenuTray.Add(L"MenuTime", L"时间统计(&T)"))),
      MenuSetup((MenuTray.Add(L"MenuSep2", L"-"), MenuTray.Add(L"MenuSetup", L"软件设置(&S)"))),
      MenuExit((MenuTray.Add(L"MenuSep3", L"-"), MenuTray.Add(L"MenuExit", L"退出程序(&E)"))), main_(main) {
    MenuConnect.Click.Connect([this] { MenuConnect_Click(); });
    MenuBreak.Click.Connect([this] { MenuBreak_Click(); });
    MenuTime.Click.Connect([this] { MenuTime_Click(); });
    MenuSetup.Click.Connect([this] { MenuSetup_Click(); });
    MenuExit.Click.Connect([this] { MenuExit_Click(); });
}

void ForMenu::MenuConnect_Click() {
    main_.ComConnect_Click();
}

void ForMenu::MenuBreak_Click() {
    // Names the tray menu as the source of the request.
    main_.Online().Disconnect(DisconnectFrom::TrayMenu);
}

void ForMenu::MenuTime_Click() {
    main_.ComTimeData_Click();
}

void ForMenu::MenuSetup_Click() {
    main_.RestoreCentred();
}

void ForMenu::MenuExit_Click() {
    main_.ComExit_Click();
}

} // namespace tarvolin::app
