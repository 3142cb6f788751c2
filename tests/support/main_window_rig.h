#pragma once

// MainWindowRig: the main window over a double of every service it reaches, made and torn down per test.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/recording_message_boxes.h"
#include "app/remote_access_layer.h"
#include "app/usagelog/log_writer.h"
#include "app/windows/main_window.h"
#include "platform/interface_table_double.h"
#include "platform/network_connections.h"
#include "platform/recording_message_sink.h"
#include "platform/recording_startup_values.h"
#include "platform/recording_system_power.h"
#include "platform/recording_tray_icon.h"
#include "platform/remote_access_double.h"
#include "platform/system_code_page.h"
#include "tests/support/dialer_windows.h"
#include "tests/support/fake_clock.h"

namespace tarvolin::test {

// A log that cannot be opened: a period that ends is told through the sink, and nothing is stored.
inline app::UsageLog MissingUsageLog() {
    return app::UsageLog(L"Z:\\nonexistent\\NetLogs.dll", [] { return std::optional<std::wstring>(); });
}

// A suite changes what it needs (a log of its own, the clock's time, entries on the line) before Make.
class MainWindowRig : public DialerWindows {
protected:
    app::ForMain& Make() {
        main_ = std::make_unique<app::ForMain>(connect, writer, clock);
        return *main_;
    }
    // Made and loaded.
    app::ForMain& Open() {
        Make().Load();
        return *main_;
    }
    app::ForMain& Main() const { return *main_; }
    // Loaded over the phone book as the system lists it: the named connections first, then the line's
    // entries. The phone-book tool's command lines are kept in `started`, none is run.
    app::ForMain& OpenOverThePhoneBook(std::vector<std::wstring> firstConnections = {}) {
        connections.names = [this, firstConnections] {
            std::vector<std::wstring> names = firstConnections;
            for (const auto& entry : ras.line.state.entries)
                names.push_back(platform::FromSystemCodePage(entry.name));
            return names;
        };
        app::ForMain& main = Open();
        main.Entries().startProgram = [this](std::wstring_view line) -> DWORD {
            started.emplace_back(line);
            return 1;
        };
        main.Entries().desktopFolder = [] { return std::wstring(); };
        return main;
    }
    void TearDown() override {
        main_.reset();
        DialerWindows::TearDown();
    }

    platform::RemoteAccessDouble ras;
    app::ModConnect connect{ras, ras.Pause()};
    app::UsageLogWriter writer{MissingUsageLog()};
    FakeClock clock;
    platform::InterfaceTableDouble table;
    platform::ScopedInterfaceTable tableInPlace{table};
    platform::NetworkConnectionsDouble connections;
    platform::ScopedNetworkConnections connectionsInPlace{connections};
    platform::RecordingMessageSink sink;
    platform::ScopedMessageSink sinkInPlace{sink};
    platform::RecordingTrayIcon tray;
    platform::ScopedTrayIcon trayInPlace{tray};
    app::RecordingMsgBox boxes;
    app::ScopedMsgBoxPresenter boxesInPlace{boxes};
    // a ticked start-with-Windows box writes its value at the load: not into the machine's start-up list
    platform::RecordingStartupValues startup;
    platform::ScopedStartupValues startupInPlace{startup};
    // no test powers the machine off
    platform::RecordingSystemPower power;
    platform::ScopedSystemPower powerInPlace{power};
    std::vector<std::wstring> started; // the phone-book tool's command lines

private:
    std::unique_ptr<app::ForMain> main_;
};

} // namespace tarvolin::test
