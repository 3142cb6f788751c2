#include "forms/ready/date_picker.h"

#include <commctrl.h>

#include "forms/ready/common_controls.h"

namespace tarvolin::forms {

DatePicker::~DatePicker() {
    if (hwnd_) {
        ClearReflectTarget(hwnd_);
        DestroyWindow(hwnd_);
    }
}

void DatePicker::Create(HWND parent, const RECT& pixels) {
    EnsureCommonControls(ICC_DATE_CLASSES);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (kind_ == Kind::Time ? DTS_TIMEFORMAT : DTS_SHORTDATEFORMAT);
    hwnd_ = CreateWindowExW(0, DATETIMEPICK_CLASSW, nullptr, style, pixels.left, pixels.top, pixels.right - pixels.left,
                            pixels.bottom - pixels.top, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetReflectTarget(hwnd_, this);
    if (!format_.empty()) SetCustomFormat(format_);
}

void DatePicker::SetCustomFormat(const std::wstring& format) {
    format_ = format;
    if (hwnd_) SendMessageW(hwnd_, DTM_SETFORMATW, 0, format_.empty() ? 0 : reinterpret_cast<LPARAM>(format_.c_str()));
}

SYSTEMTIME DatePicker::Value() const {
    SYSTEMTIME value{};
    SendMessageW(hwnd_, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&value));
    return value;
}

void DatePicker::SetValue(const SYSTEMTIME& value) {
    settingValue_ = true;
    SendMessageW(hwnd_, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&value));
    settingValue_ = false;
}

std::wstring DatePicker::Text() const {
    int length = GetWindowTextLengthW(hwnd_);
    std::wstring text(length + 1, L'\0');
    text.resize(GetWindowTextW(hwnd_, text.data(), length + 1));
    return text;
}

bool DatePicker::OnReflected(UINT msg, WPARAM, LPARAM lParam, LRESULT& result) {
    if (msg != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lParam)->code != DTN_DATETIMECHANGE) return false;
    if (!settingValue_ && OnChange) OnChange();
    result = 0;
    return true;
}

} // namespace tarvolin::forms
