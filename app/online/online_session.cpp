#include "app/online/online_session.h"

#include <limits>
#include <optional>
#include <utility>

#include "app/raised_flag.h"
#include "app/remote_access_layer.h"
#include "app/online/redial_settings.h"
#include "app/usagelog/log_writer.h"
#include "platform/clock.h"

namespace tarvolin::app {
namespace {

constexpr DWORD kEntryNotFound = 623;

std::wstring DialErrorText(DWORD rc) {
    return L"宽带连接错误,代码: " + std::to_wstring(rc) + L" !";
}

} // namespace

OnlineSession::OnlineSession(OnlineView& view, ModConnect& connect, UsageLogWriter& writer, platform::Clock& clock,
                             AccountSaver saveAccount)
    : view_(view), connect_(connect), writer_(writer), clock_(clock), saveAccount_(std::move(saveAccount)) {}

void OnlineSession::Open(StartTag tag) {
    book_.Open(tag, clock_.LocalNow(), clock_.SteadyMilliseconds());
    redialHeld_ = false;
    redialFailures_ = 0; // the next drop is a new outage with the full count of tries
}

OnlinePeriod OnlineSession::OpenPeriod() const {
    return {book_.OnlineStartText(), OnlineElapsedSeconds(), SentKB, ReceivedKB};
}

void OnlineSession::EndPeriod(std::wstring_view breakNet, TrafficForm form) {
    writer_.WriteOnlineRecord(OpenPeriod(), breakNet, form);
    book_.Close();
}

double OnlineSession::OnlineElapsedSeconds() const {
    return book_.ElapsedSeconds(clock_.SteadyMilliseconds());
}

int OnlineSession::CComTimes() {
    return RedialIntervalSeconds(view_.RedialIntervalText());
}

DWORD OnlineSession::Dial() {
    lastDialResult_ = connect_.DialEntry(view_.EntryName(), L"", L"", view_.UserName(), view_.Password(), L"");
    return lastDialResult_;
}

void OnlineSession::Connect() {
    const std::wstring userName = view_.UserName();
    const std::wstring password = view_.Password();
    if (view_.EntryName().empty() || password.empty() || userName.empty()) {
        view_.ShowMessage(L"请检查是否建立宽带连接/帐号/密码!");
        return;
    }
    const DWORD rc = Dial();
    if (rc == kEntryNotFound) {
        view_.ShowMessage(L"您所选用的宽带连接不存在!");
    } else if (rc != 0) {
        view_.ShowMessage(DialErrorText(rc));
    } else {
        Open(StartTag::ByUser);
        hasDialled_ = true;
    }
    saveAccount_(userName, password);
    view_.DoEvents();
}

void OnlineSession::Disconnect(DisconnectFrom from) {
    connect_.HangUpAll();
    ResetDropSeconds();
    redialHeld_ = true;
    if (book_.OnlineOpen()) {
        if (from == DisconnectFrom::TrayMenu)
            EndPeriod(L"正常连接/正常断网", TrafficForm::KB);
        else
            EndPeriod(NetStatss() + L"正常断网");
        writer_.ReportFailure();
    }
    view_.DoEvents();
}

void OnlineSession::Exit() {
    connect_.HangUpAll();
    exitRequested_ = true;
    view_.UnloadMainWindow();
}

void OnlineSession::QueryUnload() {
    if (!exitRequested_ || !book_.OnlineOpen()) return;
    EndPeriod(NetStatss() + L"软件退出");
    writer_.ReportFailure();
}

void OnlineSession::WindowsSessionEnds() {
    sessionEnded_ = true;
    if (!book_.OnlineOpen()) return;
    writer_.WriteAtSessionEnd(OpenPeriod(), NetStatss() + L"软件退出");
    book_.Close();  // written once: a later exit, unload or second notice finds no period
}

void OnlineSession::ResetAtLoad() {
    book_.Close();
    hasDialled_ = false;
}

void OnlineSession::AdoptConnectionAtLaunch() {
    Open(StartTag::AtLaunch);
    hasDialled_ = true;
}

void OnlineSession::CountDropSecond() {
    if (dropSeconds_ < std::numeric_limits<int>::max()) {
        ++dropSeconds_;
        redialTried_ = false;
    }
}

void OnlineSession::ResetDropSeconds() {
    dropSeconds_ = 0;
    redialTried_ = false;
}

void OnlineSession::EndScheduled(std::wstring_view breakNet) {
    connect_.HangUpAll();
    EndPeriod(breakNet);
    redialHeld_ = true;
}

void OnlineSession::MonitorTick() {
    // after the exit nothing is followed any more: a box of the unload must not dial again; nor after the
    // session's end, while the system has yet to end the program
    if (inTick_ || exitRequested_ || sessionEnded_) return;
    const unsigned tick = ++ticks_;

    // one read of the line serves every step of the tick; the "ERROR" box of an unreadable line runs ticks
    // of its own, and the last of them has followed the line since
    const bool connected = connect_.IsConnected();
    if (tick != ticks_ || exitRequested_ || sessionEnded_) return;

    TickNotices notices;
    {
        // a tick that starts meanwhile (inside the box of a record's duration text) returns at once: it
        // would meet the period this one is ending
        const RaisedFlag inTick(inTick_);
        notices = FollowLine(connected);
    }
    // The changes are made: the ticks that a box or the pump runs from here follow the line in full, and
    // the re-dial that falls due meanwhile is made, however long the box stays up.
    if (notices.logFailure) writer_.ReportFailure();
    if (notices.failedRedial) {
        if (notices.lastTry)
            redialFailureBox_.Open([this, text = DialErrorText(*notices.failedRedial)] { view_.ShowMessage(text); });
        view_.DoEvents();
    }
}

OnlineSession::TickNotices OnlineSession::FollowLine(bool connected) {
    TickNotices notices;
    view_.SetBreakEnabled(connected);
    view_.SetConnectEnabled(!connected);
    if (!connected) view_.ShowOfflineTrayPicture();
    const bool scheduled = schedule_.TakeDue(view_.BreakAt(), view_.ScheduledDisconnectTicked(), clock_.LocalNow());

    if (book_.OnlineOwned()) {
        if (connected) {
            if (!scheduled) return notices;
            EndScheduled(NetStatss() + L"定时断网");
        } else {
            EndPeriod(NetStatss() + L"外部断开");
        }
        ResetDropSeconds();
        notices.logFailure = true;
        return notices;
    }

    if (connected) {
        if (!book_.OnlineOpen()) Open(StartTag::Outside);
        if (scheduled) {
            EndScheduled(L"外部连接/定时断网");
            ResetDropSeconds();
            notices.logFailure = true;
        }
        return notices;
    }
    if (book_.OnlineOpen()) {
        EndPeriod(L"外部连接/外部断开");
        ResetDropSeconds();
        notices.logFailure = true;
    }
    Redial(notices);
    return notices;
}

void OnlineSession::Redial(TickNotices& notices) {
    if (!hasDialled_ || redialHeld_ || redialTried_ || !view_.RedialTicked()) return;
    const std::optional<int> count = RedialCountOf(view_.RedialCountText());
    if (!count || redialFailures_ >= *count || CComTimes() != dropSeconds_) return;
    redialTried_ = true;
    const DWORD rc = Dial();
    if (rc == 0) {
        Open(StartTag::ByRedial);
        return;
    }
    ++redialFailures_;
    dropSeconds_ = 0; // the next try comes one interval after this one
    notices.failedRedial = rc;
    notices.lastTry = redialFailures_ == *count;
}

} // namespace tarvolin::app
