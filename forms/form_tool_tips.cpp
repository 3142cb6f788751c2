/*
 * Keeps one tooltip window for the whole form, made when a control first has text, with each
 * control registered under its own window handle. UpdateToolTip adds, changes or removes that
 * entry. The tools are not subclassed, so the tip window learns of mouse movement through
 * RelayToolTip.
 */
#include "forms/form.h"

#include <commctrl.h>

namespace tarvolin::forms {

void Form::UpdateToolTip(Control& control) {
    if (!hWnd() || !control.hWnd()) return;
    const std::wstring& text = control.ToolTipText();
    if (!toolTip_) {
        if (text.empty()) return;
        INITCOMMONCONTROLSEX init{sizeof init, ICC_BAR_CLASSES};
        InitCommonControlsEx(&init);
        toolTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hWnd(), nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
        if (!toolTip_) return;
    }
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;  // the size every comctl32 version takes
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = hWnd();
    tool.uId = reinterpret_cast<UINT_PTR>(control.hWnd());
    // Asked while lpszText is still null, so the reply cannot be written into the control's
    // string. The answer decides between adding and updating, and avoids deleting a tool that was
    // never added.
    const bool known = SendMessageW(toolTip_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    if (text.empty()) {
        if (known) SendMessageW(toolTip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    } else {
        SendMessageW(toolTip_, known ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void Form::RelayToolTip(HWND from, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!toolTip_) return;
    MSG relayed{from, msg, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
    SendMessageW(toolTip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

} // namespace tarvolin::forms
