#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/remote_access_layer.h"
#include "app/recording_message_boxes.h"
#include "app/online/online_session.h"
#include "app/online/online_view.h"
#include "app/usagelog/log_database.h"
#include "app/usagelog/log_writer.h"
#include "forms/format.h"
#include "platform/clock.h"
#include "platform/recording_message_sink.h"
#include "platform/remote_access_double.h"
#include "tests/usagelog/log_fixture.h"
#include "tests/support/fake_clock.h"

namespace tarvolin::test {

// The main window and its tray menu as the handlers see them.
class FakeView final : public app::OnlineView {
public:
    std::wstring entryName = L"宽带连接";
    std::wstring userName = L"user01";
    std::wstring password = L"secret";
    std::optional<bool> connectEnabled;
    std::optional<bool> breakEnabled;
    int offlinePictures = 0;
    bool check3 = false;
    std::wstring breakAt;
    bool redial = false;
    std::wstring redialCount = L"3";
    std::wstring redialInterval = L"5秒";
    std::vector<std::wstring> messages;
    std::function<void()> whileMessage; // runs while the box is up
    int doEvents = 0;
    std::function<void()> onDoEvents;
    int unloads = 0;
    std::function<void()> onUnload;

    std::wstring EntryName() override { return entryName; }
    std::wstring UserName() override { return userName; }
    std::wstring Password() override { return password; }
    void SetConnectEnabled(bool enabled) override { connectEnabled = enabled; }
    void SetBreakEnabled(bool enabled) override { breakEnabled = enabled; }
    void ShowOfflineTrayPicture() override { ++offlinePictures; }
    bool ScheduledDisconnectTicked() override { return check3; }
    std::wstring BreakAt() override { return breakAt; }
    bool RedialTicked() override { return redial; }
    std::wstring RedialCountText() override { return redialCount; }
    std::wstring RedialIntervalText() override { return redialInterval; }
    void ShowMessage(std::wstring_view text) override {
        messages.emplace_back(text);
        if (whileMessage) whileMessage();
    }
    void DoEvents() override {
        ++doEvents;
        if (onDoEvents) onDoEvents();
    }
    void UnloadMainWindow() override {
        ++unloads;
        if (onUnload) onUnload();
    }
};

// One session over the service double, a usage log of its own and the line's clock; the account saver
// keeps what it is given. The exit's unload runs the query as the main window does.
class OnlineRig {
public:
    static constexpr wchar_t kEntry[] = L"宽带连接";

    OnlineRig() {
        ras.AddEntry(kEntry);
        EXPECT_EQ(app::LogDatabase::Create(logPath, L"pw"), app::LogError::None);
        clock.Set(At(2009, 9, 6, 14, 3, 5));
        view.onUnload = [this] { session.QueryUnload(); };
    }
    OnlineRig(const OnlineRig&) = delete;
    OnlineRig& operator=(const OnlineRig&) = delete;

    // Runs the two timers for ms: the monitor every 200 ms and the display tick's count every second.
    void RunFor(std::int64_t ms) {
        for (std::int64_t end = ras.line.now + ms; ras.line.now < end;)
            Step();
    }
    // One monitor tick 200 ms on; a display tick held past its time fires once, as WM_TIMER does.
    void Step() {
        ras.line.now += 200;
        if (ras.line.now / 1000 > countedSecond_) {
            countedSecond_ = ras.line.now / 1000;
            session.CountDropSecond();
        }
        session.MonitorTick();
    }
    // Runs the timers until the line has seen one more dial; answers the milliseconds that took.
    std::int64_t RunUntilDial(std::int64_t limitMs) {
        const std::uint32_t dials = Dials();
        const std::int64_t start = ras.line.now;
        while (Dials() == dials && ras.line.now - start < limitMs)
            Step();
        return ras.line.now - start;
    }
    void Advance(std::int64_t ms) { ras.line.now += ms; }
    void Drop() { ras.line.state.dropNow = true; }
    std::uint32_t Dials() const { return ras.line.state.dials; }
    bool LineUp() { return connect.IsConnected(); }
    std::wstring NowPlus(std::int64_t ms) {
        return forms::FormatYmdHms(platform::TimeOfMilliseconds(platform::MillisecondsOf(clock.LocalNow()) + ms));
    }

    std::vector<app::UsageRecord> Records() {
        std::vector<app::UsageRecord> records;
        auto opened = LogWithPassword(logPath, L"pw").Open();
        EXPECT_TRUE(opened.Database);
        if (opened.Database) {
            EXPECT_EQ(opened.Database->Read(std::nullopt, records), app::LogError::None);
        }
        return records;
    }
    std::vector<std::wstring> Ends() {
        std::vector<std::wstring> ends;
        for (const auto& record : Records())
            ends.push_back(record.BreakNet);
        return ends;
    }

    platform::RemoteAccessDouble ras;
    app::ModConnect connect{ras, ras.Pause()};
    TempFolder folder;
    std::wstring logPath = folder.File(L"NetLogs.dll");
    app::UsageLogWriter writer{LogWithPassword(logPath, L"pw", std::chrono::milliseconds(100))};
    FakeClock clock{ras.line.now};  // a dial or a hang-up that holds the thread moves the time on
    platform::RecordingMessageSink sink;
    platform::ScopedMessageSink sinkScope{sink};
    app::RecordingMsgBox boxes; // the writer's own warnings
    app::ScopedMsgBoxPresenter boxesScope{boxes};
    FakeView view;
    std::vector<std::pair<std::wstring, std::wstring>> savedAccounts;
    app::OnlineSession session{
        view, connect, writer, clock,
        [this](const std::wstring& user, const std::wstring& password) { savedAccounts.emplace_back(user, password); }};

private:
    std::int64_t countedSecond_ = 0;
};

class OnlineTest : public ::testing::Test, public OnlineRig {};

using Texts = std::vector<std::wstring>;

} // namespace tarvolin::test
