#pragma once

#include <windows.h>

#include <string>

#include "forms/control.h"
#include "forms/event.h"
#include "forms/intrinsic/control_font.h"

namespace tarvolin::forms {

// A date and time picker (SysDateTimePick32) that always holds a value. A date picker drops down a
// calendar; a time picker steps its fields up and down. A custom format ("yyyy-MM-dd", "HH:mm:ss")
// replaces the system's short date or time on its face.
class DatePicker : public Control {
public:
    enum class Kind { Date, Time };

    explicit DatePicker(Kind kind = Kind::Date);

    Kind GetKind() const { return kind_; }
    const std::wstring& CustomFormat() const { return format_; }
    // An empty format goes back to the system's short date or time.
    void SetCustomFormat(std::wstring format);

    SYSTEMTIME Value() const;
    // Raises no Change: only the user's changes do.
    void SetValue(const SYSTEMTIME& value);
    // The text on the picker's face.
    std::wstring Text() const;

    const FontDescription& Font() const { return font_.Description(); }
    void SetFont(FontDescription font);

    Event<> Change;

protected:
    void CreateWindowIn(HWND parent, const RECT& pixels) override;
    void ReadProperties(const PropertyBag& settings) override;
    bool HandleReflected(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    Kind kind_;
    std::wstring format_;
    SYSTEMTIME value_; // until the window exists
    ControlFont font_;
    bool settingValue_ = false;
};

} // namespace tarvolin::forms
