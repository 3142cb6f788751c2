/*
 * Handles clicks on the settings check boxes: saves their values, changes the start-up entry and
 * restarts the re-dial count. Setting a box from code raises its click again, so two of the
 * handlers are written to be entered a second time from within themselves.
 */
#include "app/settings/settings_tab.h"

#include "app/settings/autorun.h"
#include "forms/settings.h"

namespace tarvolin::app {

namespace {

constexpr wchar_t kApp[] = L"Tarvolin";
constexpr wchar_t kNotDialledYet[] = L"软件自身如果没有连接过,此功能将无效!主要是为保证断线后能正常连接.";

} // namespace

std::wstring AutoRunFailureText(bool on, LSTATUS code) {
    if (code == ERROR_NO_UNICODE_TRANSLATION) return L"软件所在的路径含有系统不支持的字符,无法设置自动启动!";
    if (code == ERROR_ACCESS_DENIED)
        return on ? L"没有写入系统启动项的权限,软件未能设置为跟随系统自动启动!请以管理员身份运行本软件后再设置."
                  : L"没有删除系统启动项的权限,软件仍会跟随系统自动启动!请以管理员身份运行本软件后再设置.";
    return (on ? L"系统启动项写入失败,代码: " : L"系统启动项删除失败,代码: ") + std::to_wstring(code) + L" !";
}

void SettingsTab::CheckAuto_Click() {
    const int value = view_.CheckAutoValue();
    forms::SaveSetting(kApp, L"Other", L"AutoStart", std::to_wstring(value));
    if (revertingAuto_ || (value != 0 && value != 1)) return;

    const bool on = value == 1;
    const LSTATUS rc = Autorun::SetAutoRun(on);
    if (rc == ERROR_SUCCESS) return;
    // the box and the saved setting show what the machine will do at the next logon
    revertingAuto_ = true;
    // This raises the click again. If a tick failed, the outer call has saved 1; the nested one
    // saves 0 and returns at the revertingAuto_ test, so no second registry change is tried.
    view_.SetCheckAutoValue(on ? 0 : 1);
    revertingAuto_ = false;
    view_.ShowMessage(AutoRunFailureText(on, rc));
}

void SettingsTab::CheckLan_Click() {
    forms::SaveSetting(kApp, L"Other", L"AutoLan", std::to_wstring(view_.CheckLanValue()));
}

void SettingsTab::CheckOnLan_Click() {
    if (!view_.HasDialled() && view_.CheckOnLanValue() == 1) {
        // After an unload the box is gone, so it must not be set.
        if (!view_.ShowMessage(kNotDialledYet)) return;
        view_.SetCheckOnLanValue(0); // its click comes back here and restarts the count
        return;
    }
    view_.ResetDropSeconds();
}

} // namespace tarvolin::app
