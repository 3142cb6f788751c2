/*
 * Brings the program up and runs it until the message loop ends. Main registers the control kinds,
 * checks that the usage-log file is there, then builds the services and the main window on top of
 * them. A forms::RuntimeError raised after the registrations becomes a message and exit code 1.
 */
#include "app/startup.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "app/windows/main_window.h"
#include "app/remote_access_layer.h"
#include "app/message_boxes.h"
#include "app/usagelog/log_writer.h"
#include "controls/button/skin_button.h"
#include "controls/frame/skin_frame.h"
#include "controls/panel/titled_panel.h"
#include "controls/tabstrip/tab_strip_control.h"
#include "forms/app.h"
#include "forms/error.h"
#include "forms/form.h"
#include "forms/intrinsic/intrinsic_kinds.h"
#include "platform/clock.h"
#include "platform/message_sink.h"
#include "platform/remote_access_system.h"
#include "platform/system_power.h"

namespace tarvolin::app::MofrmXP {

void InitXPControls() {
    // The first member is the structure's own size in bytes, two 32-bit fields, which the call
    // needs to recognise it.
    INITCOMMONCONTROLSEX init{8, ICC_USEREX_CLASSES};
    InitCommonControlsEx(&init);
}

bool NetLogsPresent(std::wstring_view folder) {
    const std::wstring path = std::wstring(folder) + L"\\NetLogs.dll";
    // Only the attributes are looked at, the file is not opened: a read-only file passes, and
    // damaged content shows up later, when the log is opened.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
}

int Main() {
    forms::App::SetTitle(L"Tarvolin");
    InitXPControls();
    // Registration comes before ForMain is built, so that the kinds are known when its controls
    // are made.
    forms::RegisterIntrinsicControlKinds();
    controls::RegisterSkinButton();
    controls::RegisterSkinFrame();
    controls::RegisterTabStrip();
    controls::RegisterTitledPanel();
    try {
        if (!NetLogsPresent(forms::App::Path())) {
            ModMain::ShowMsgBox(L"丢失系统数据文件(NetLogs.dll),请重新更新程序.", 0, L"错误提示");
            return 0;
        }
        platform::SystemRemoteAccess service;
        ModConnect connect(service);
        UsageLogWriter writer(UsageLog::InFolder(forms::App::Path()));
        platform::SystemClock clock;
        // only the dialer itself may power the machine off; every other program keeps the inert default
        platform::WindowsSystemPower power;
        const platform::ScopedSystemPower powerInPlace(power);
        // Declared last and so destroyed first, while connect, writer, clock and power still
        // exist. Keep this order when adding a service.
        ForMain main(connect, writer, clock);
        main.Show();
        return forms::RunMessageLoop();
    } catch (const forms::RuntimeError& error) {
        // a window that cannot be built: say why rather than vanish
        platform::CurrentMessageSink().Show(error.Description(), forms::App::Title() + L" - ERROR", MB_ICONERROR);
        return 1;
    }
}

} // namespace tarvolin::app::MofrmXP
