#pragma once

#include <memory>
#include <string>

#include "forms/event.h"
#include "platform/handles.h"
#include "forms/property_bag.h"

namespace tarvolin::forms {

// A font object, shared by reference: a control that is given one keeps that very object and hears
// its changes, so a host that sets Bold on a control's font changes the control.
class Font {
public:
    explicit Font(FontDescription description = {}) : description_(std::move(description)) {}
    static std::shared_ptr<Font> Create(FontDescription description) {
        return std::make_shared<Font>(std::move(description));
    }
    // A new object with the same attributes (the ambient font is handed out this way).
    std::shared_ptr<Font> Clone() const { return Create(description_); }

    const FontDescription& Description() const { return description_; }
    const std::wstring& Name() const { return description_.name; }
    double Size() const { return description_.size; }
    bool Bold() const { return description_.bold; }
    bool Italic() const { return description_.italic; }
    bool Underline() const { return description_.underline; }
    bool Strikethrough() const { return description_.strikethrough; }
    int Charset() const { return description_.charset; }
    void SetName(std::wstring name);
    void SetSize(double points);
    void SetBold(bool bold);
    void SetItalic(bool italic);
    void SetUnderline(bool underline);
    void SetStrikethrough(bool strikethrough);
    void SetCharset(int charset);

    // A GDI font of these attributes at the screen's scale (its height is the size in points as
    // whole pixels, rounded half to even); the caller owns it.
    platform::unique_hfont CreateHandle() const;

    // Raised after an attribute changed, with its name ("Bold", "Size", ...).
    Event<const std::wstring&> Changed;

private:
    template <class T> void Change(T& field, T value, const wchar_t* name);
    FontDescription description_;
};

using FontRef = std::shared_ptr<Font>;

} // namespace tarvolin::forms
