#pragma once

#include <windows.h>

#include "platform/handles.h"
#include "forms/property_bag.h"

namespace tarvolin::forms {

// The font of a control that shows text: its description and the GDI font made from it at the
// screen's scale. Controls start in the system's own dialog font of a Chinese Windows, 宋体 9.
class ControlFont {
public:
    ControlFont() : ControlFont(Default()) {}
    explicit ControlFont(FontDescription description);

    static FontDescription Default() { return {L"宋体", 9}; }

    const FontDescription& Description() const { return description_; }
    void Set(FontDescription description);
    HFONT get() const { return font_.get(); }

private:
    FontDescription description_;
    platform::unique_hfont font_;
};

// A GDI font for a description, made as every font of the run time is (forms/font.h).
platform::unique_hfont MakeFont(const FontDescription& description);

} // namespace tarvolin::forms
