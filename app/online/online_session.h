#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/online/online_bookkeeping.h"
#include "app/online/online_view.h"
#include "app/online/scheduled_disconnect.h"
#include "app/single_box.h"
#include "app/usagelog/online_record.h"

namespace tarvolin::platform {
class Clock;
}

namespace tarvolin::app {

class ModConnect;
class UsageLogWriter;

// Which twin a disconnect comes from: the window's "断开" or the tray menu's "断开网络(&B)".
enum class DisconnectFrom { Window, TrayMenu };

// The online-period bookkeeping and the handlers that drive it: connect, disconnect and exit from the
// main window and the tray menu, the main window's query before its unload, and the 200 ms monitor.
// Every period that ends while the program runs becomes one usage-log record.
class OnlineSession {
public:
    // Saves the account and the password (protected) in the settings.
    using AccountSaver = std::function<void(const std::wstring& userName, const std::wstring& password)>;

    OnlineSession(OnlineView& view, ModConnect& connect, UsageLogWriter& writer, platform::Clock& clock,
                  AccountSaver saveAccount);
    OnlineSession(const OnlineSession&) = delete;
    OnlineSession& operator=(const OnlineSession&) = delete;

    // ComConnect and MenuConnect.
    void Connect();
    // ComBreak and MenuBreak.
    void Disconnect(DisconnectFrom from);
    // ComExit and MenuExit: hangs up, marks the exit and unloads the main window.
    void Exit();
    // The main window's Form_QueryUnload: the exit logs the open period. It never cancels.
    void QueryUnload();
    // Timer1, every 200 ms. The ticks that its boxes and its pump run follow the line as any other.
    void MonitorTick();
    // Windows ends the session (log-off, shutdown, restart, the scheduled power action): the open period
    // is logged as the exit logs it, at once and without a box, and nothing is followed any more, since
    // the system ends the program. The line is left to the system.
    void WindowsSessionEnds();

    // The main window's load: no period open or owned, no start tag, nothing dialled, whatever a tick
    // inside a box of an earlier load step found.
    void ResetAtLoad();
    // The main window's load finding a connection up: a period opens now, as the program's own.
    void AdoptConnectionAtLaunch();

    // The display tick counts a second, online or not; ticking the re-dial box starts the count again.
    void CountDropSecond();
    void ResetDropSeconds();

    // The interface totals in KB that the display tick keeps; a record carries them.
    double SentKB = 0;
    double ReceivedKB = 0;

    std::wstring NetStatss() const { return std::wstring(StartTagText(book_.Tag())); }
    int CComTimes();
    double OnlineElapsedSeconds() const;

    const OnlineBookkeeping& Book() const { return book_; }
    bool ExitRequested() const { return exitRequested_; }
    bool SessionEnded() const { return sessionEnded_; }
    bool HasDialled() const { return hasDialled_; }
    int RedialFailures() const { return redialFailures_; }
    int DropSeconds() const { return dropSeconds_; }
    DWORD LastDialResult() const { return lastDialResult_; }

private:
    void Open(StartTag tag);
    OnlinePeriod OpenPeriod() const;
    // Writes the open period's record and closes it; the writer's failure is told after the close.
    void EndPeriod(std::wstring_view breakNet, TrafficForm form = TrafficForm::MB);
    void EndScheduled(std::wstring_view breakNet);
    DWORD Dial();

    // What a tick tells the user once its changes are made, since a box runs ticks of its own.
    struct TickNotices {
        bool logFailure = false;           // a record the writer may not have stored
        std::optional<DWORD> failedRedial; // a failed re-dial's code: the pump follows, the message at the last try
        bool lastTry = false;
    };
    // The monitor's steps on one reading of the line.
    TickNotices FollowLine(bool connected);
    void Redial(TickNotices& notices);

    OnlineView& view_;
    ModConnect& connect_;
    UsageLogWriter& writer_;
    platform::Clock& clock_;
    AccountSaver saveAccount_;

    OnlineBookkeeping book_;
    ScheduledDisconnect schedule_;
    bool hasDialled_ = false;
    bool exitRequested_ = false;
    bool sessionEnded_ = false;
    // The user's or the scheduled disconnect meant the line to stay down: no re-dial until a period opens.
    bool redialHeld_ = false;
    // One try per second counted: an interval the list does not hold (0) gives one try a reset, not one a tick.
    bool redialTried_ = false;
    bool inTick_ = false; // a tick is changing the bookkeeping
    unsigned ticks_ = 0;  // ticks begun: tells a tick whether another ran inside its reading of the line
    // Failed re-dials of this outage: at the count the outage gets no more tries; every opening clears it.
    int redialFailures_ = 0;
    int dropSeconds_ = 0; // stops at the int's top
    SingleBox redialFailureBox_; // a later outage's last try, while the box of an earlier one is up
    DWORD lastDialResult_ = 0;
};

} // namespace tarvolin::app
