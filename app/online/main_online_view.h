/*
 * Gives OnlineSession its OnlineView on the main window, so the session's logic names no control.
 */
#pragma once

// MainOnlineView: the main window and its tray menu as the online periods see them.

#include <string>
#include <string_view>

#include "app/online/online_view.h"

namespace tarvolin::app {

class ForMain;

class MainOnlineView final : public OnlineView {
public:
    explicit MainOnlineView(ForMain& main) : main_(main) {}

    std::wstring EntryName() override;
    std::wstring UserName() override;
    std::wstring Password() override;
    void SetConnectEnabled(bool enabled) override;
    void SetBreakEnabled(bool enabled) override;
    void ShowOfflineTrayPicture() override;
    bool ScheduledDisconnectTicked() override;
    std::wstring BreakAt() override;
    bool RedialTicked() override;
    std::wstring RedialCountText() override;
    std::wstring RedialIntervalText() override;
    void ShowMessage(std::wstring_view text) override;
    void DoEvents() override;
    void UnloadMainWindow() override;

private:
    // Not owned: the window object must outlive this view, which has no check of its own for a
    // window already unloaded.
    ForMain& main_;
};

} // namespace tarvolin::app
