/*
 * Wraps the system date and time picker, holding kind, format, font and a value outside the window
 * so that they can be set before it exists and handed over on creation. Once there is a window,
 * Value asks it and no longer trusts value_, which the user's changes do not update. Those changes
 * arrive in HandleReflected and go out as Change.
 */
#include "forms/ready/date_picker.h"

#include <commctrl.h>

#include "forms/ready/common_controls.h"

namespace tarvolin::forms {

DatePicker::DatePicker(Kind kind) : kind_(kind) {
    GetLocalTime(&value_);
}

void DatePicker::CreateWindowIn(HWND parent, const RECT& pixels) {
    EnsureCommonControls(ICC_DATE_CLASSES);
    // The kind becomes a window style here, which is why ReadProperties makes a new window when it
    // changes.
    DWORD style = ChildStyle() | (kind_ == Kind::Time ? DTS_TIMEFORMAT : DTS_SHORTDATEFORMAT);
    CreateSystemHandle(0, DATETIMEPICK_CLASSW, nullptr, style, pixels, parent);
    if (!hWnd()) return;
    SendMessageW(hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    if (!format_.empty()) SendMessageW(hWnd(), DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(format_.c_str()));
    SetValue(value_);
}

void DatePicker::SetCustomFormat(std::wstring format) {
    format_ = std::move(format);
    // A null pointer, not an empty string, brings back the system's format.
    if (hWnd())
        SendMessageW(hWnd(), DTM_SETFORMATW, 0, format_.empty() ? 0 : reinterpret_cast<LPARAM>(format_.c_str()));
}

SYSTEMTIME DatePicker::Value() const {
    if (!hWnd()) return value_;
    SYSTEMTIME value{};
    SendMessageW(hWnd(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&value));
    return value;
}

void DatePicker::SetValue(const SYSTEMTIME& value) {
    value_ = value;
    if (!hWnd()) return;
    // SendMessageW returns only when the picker is done, so a change notice sent meanwhile finds
    // the flag set and raises no event.
    settingValue_ = true;
    SendMessageW(hWnd(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&value));
    settingValue_ = false;
}

std::wstring DatePicker::Text() const {
    if (!hWnd()) return {};
    // The extra character is room for the zero GetWindowTextW writes; the text is then cut to the
    // count it returns.
    std::wstring text(GetWindowTextLengthW(hWnd()) + 1, L'\0');
    text.resize(GetWindowTextW(hWnd(), text.data(), static_cast<int>(text.size())));
    return text;
}

void DatePicker::SetFont(FontDescription font) {
    font_.Set(std::move(font));
    if (hWnd()) SendMessageW(hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
}

bool DatePicker::HandleReflected(UINT msg, WPARAM, LPARAM lParam, LRESULT& result) {
    if (msg != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lParam)->code != DTN_DATETIMECHANGE) return false;
    if (!settingValue_) RaiseEvent(Change);
    result = 0;
    return true;
}

void DatePicker::ReadProperties(const PropertyBag& settings) {
    // Format 2 is the time; a custom format steps its fields when UpDown is set
    const bool time = settings.ReadInteger(L"Format", 1) == 2 || settings.ReadBoolean(L"UpDown", false);
    const Kind kind = time ? Kind::Time : Kind::Date;
    if (kind != kind_) {
        // the kind belongs to the window: make it again, with the value it holds
        value_ = Value();
        // Set before the window is made again, because CreateWindowIn chooses the style from it.
        kind_ = kind;
        RecreateWindow();
    }
    SetFont(settings.ReadFont(L"Font", ControlFont::Default()));
    // A missing setting reads as empty and so clears an earlier custom format.
    SetCustomFormat(settings.ReadString(L"CustomFormat", L""));
}

} // namespace tarvolin::forms
