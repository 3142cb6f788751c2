#include "app/windows/main_window.h"
#include "app/windows/log_window.h"

namespace tarvolin::app {

ForName& ForMain::LogWindow() {
    return *logWindow_;
}

void ForMain::ComTimeData_Click() {
    // shown without an owner, so that it stays up while the main window hides to the tray
    logWindow_->Show();
    SetEnabled(false);
}

} // namespace tarvolin::app
