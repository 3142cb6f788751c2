/*
 * Carries out the display tick's requests on the main window, the online session, the connection
 * module and the clock. It keeps no values of its own: each call looks up its control by name or
 * asks the object behind it, so the tick sees the current state. DoEvents is the one call here
 * that runs pending messages, and its answer decides whether the tick may go on using the view.
 */
#include "app/display/main_display_view.h"

#include "app/windows/main_window.h"
#include "app/remote_access_layer.h"
#include "app/online/online_session.h"
#include "forms/do_events.h"
#include "forms/intrinsic/image.h"
#include "forms/intrinsic/label.h"
#include "forms/intrinsic/line.h"
#include "forms/ready/status_bar.h"
#include "platform/clock.h"

namespace tarvolin::app {

namespace {

// Indexed by hand number, in the same order as the angles in DisplayTick::MoveClock; a number
// outside 0 to 2 would read past the array.
constexpr const wchar_t* kHands[] = {L"Line1", L"Line2", L"Line3"};

} // namespace

void MainDisplayView::RunDuePowerAction() {
    main_.Timed().PowerActionTick();
}

bool MainDisplayView::IsConnected() {
    return connect_.IsConnectedByLastReading();
}

platform::NotifyIconRecord& MainDisplayView::TrayIconData() {
    return main_.TrayIconData;
}

TrayIconKeeper& MainDisplayView::Tray() {
    return main_.Tray();
}

HICON MainDisplayView::TrayPicture(int index) {
    return main_.Get<forms::Image>(L"Image2", index).PictureIcon();
}

void MainDisplayView::SetStatusPanels(const std::wstring& panel1, const std::wstring& panel2) {
    auto& bar = main_.Get<forms::StatusBar>(L"StatusBar1");
    bar.SetPanelText(1, panel1);
    bar.SetPanelText(2, panel2);
}

double MainDisplayView::OnlineElapsedSeconds() {
    return online_.OnlineElapsedSeconds();
}

std::int64_t MainDisplayView::OnlinePeriod() {
    // The traffic meter starts a new series when this value changes, so opening or closing a
    // period does so too; 0 stands for no open period.
    return online_.Book().OnlineOpen() ? online_.Book().StartMilliseconds() : 0;
}

void MainDisplayView::SetTrafficTotals(double receivedKB, double sentKB) {
    online_.ReceivedKB = receivedKB;
    online_.SentKB = sentKB;
}

void MainDisplayView::CountDropSecond() {
    online_.CountDropSecond();
}

bool MainDisplayView::DoEvents() {
    // Taken before the messages run, since they may close the window, and tested before main_ is
    // asked whether it is loaded.
    const forms::AliveToken token = main_.Token();
    forms::DoEvents();
    return token && main_.Loaded();
}

SYSTEMTIME MainDisplayView::LocalNow() {
    return clock_.LocalNow();
}

HandEnds MainDisplayView::ClockHand(int hand) {
    const auto& line = main_.Get<forms::Line>(kHands[hand]);
    return {line.X1(), line.Y1(), line.X2(), line.Y2()};
}

void MainDisplayView::SetClockHand(int hand, const HandEnds& ends) {
    auto& line = main_.Get<forms::Line>(kHands[hand]);
    // The centre comes from the line itself and not from ends, so only the tip can move.
    line.SetPoints(line.X1(), line.Y1(), ends.X2, ends.Y2);
}

void MainDisplayView::SetClockTexts(const std::wstring& time, const std::wstring& second) {
    main_.Get<forms::Label>(L"lblTime").SetCaption(time);
    main_.Get<forms::Label>(L"lblSecond").SetCaption(second);
}

} // namespace tarvolin::app
