#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "forms/reflect.h"

namespace tarvolin::forms {

// A date and time picker (SysDateTimePick32) that always holds a value. A date picker drops down a
// calendar; a time picker steps its fields up and down. A custom format ("yyyy-MM-dd", "HH:mm:ss")
// replaces the system's short date or time on the face.
class DatePicker : public ReflectTarget {
public:
    enum class Kind { Date, Time };

    explicit DatePicker(Kind kind) : kind_(kind) {}
    ~DatePicker() override;
    DatePicker(const DatePicker&) = delete;
    DatePicker& operator=(const DatePicker&) = delete;

    void Create(HWND parent, const RECT& pixels);
    HWND hwnd() const { return hwnd_; }

    Kind kind() const { return kind_; }
    const std::wstring& CustomFormat() const { return format_; }
    // An empty format goes back to the system's short date or time.
    void SetCustomFormat(const std::wstring& format);

    SYSTEMTIME Value() const;
    // Raises no Change: only the user's changes do.
    void SetValue(const SYSTEMTIME& value);
    // The text on the picker's face.
    std::wstring Text() const;

    std::function<void()> OnChange;

    bool OnReflected(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    Kind kind_;
    HWND hwnd_ = nullptr;
    std::wstring format_;
    bool settingValue_ = false;
};

} // namespace tarvolin::forms
