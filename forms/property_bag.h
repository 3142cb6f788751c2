#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace tarvolin::forms {

// An OLE colour: a BGR value 0x00BBGGRR, or with the top bit set a system-colour index (0x8000000F).
using OleColor = std::uint32_t;

// What a window description keeps of a font.
struct FontDescription {
    std::wstring name;
    double size = 9; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int charset = 1; // DEFAULT_CHARSET

    bool operator==(const FontDescription&) const = default;
};

// A stored picture: a resource of the program (an icon or a bitmap) by its number, or none.
struct PictureRef {
    int resourceId = 0;

    explicit operator bool() const { return resourceId != 0; }
    bool operator==(const PictureRef&) const = default;
};

// A control's saved settings: values by key, keys matched without regard to case (property names are
// ASCII). A missing key reads as the default the reader gives; a value equal to the writer's default is
// not stored. A stored value is converted to the kind that is read, as the run time converts: numbers
// round halves to even, Booleans are -1 and 0, a colour reads as a Long by its bits; a value of another
// kind raises error 13, a number out of range error 6.
//
// Window definitions give a control its values as data:
//   PropertyBag{{L"buttonstyle", 5}, {L"caption", L"连接"}, {L"backcolor", 0x606060}}
class PropertyBag {
public:
    // Long, colour (unsigned literals such as 0x8000000F land here), Double, Boolean, String, font, picture.
    using Value = std::variant<std::int32_t, std::uint32_t, double, bool, std::wstring, FontDescription, PictureRef>;

    struct Entry {
        std::wstring key;
        Value value;
    };

    PropertyBag() = default;
    PropertyBag(std::initializer_list<Entry> entries);

    const Value* Find(std::wstring_view key) const;
    bool Contains(std::wstring_view key) const { return Find(key) != nullptr; }
    const std::vector<Entry>& Entries() const { return entries_; }

    std::int32_t ReadLong(std::wstring_view key, std::int32_t defaultValue) const;
    std::int16_t ReadInteger(std::wstring_view key, std::int16_t defaultValue) const;
    bool ReadBoolean(std::wstring_view key, bool defaultValue) const;
    float ReadSingle(std::wstring_view key, float defaultValue) const;
    double ReadDouble(std::wstring_view key, double defaultValue) const;
    std::wstring ReadString(std::wstring_view key, std::wstring_view defaultValue) const;
    OleColor ReadColor(std::wstring_view key, OleColor defaultValue) const;
    FontDescription ReadFont(std::wstring_view key, const FontDescription& defaultValue) const;
    PictureRef ReadPicture(std::wstring_view key, PictureRef defaultValue = {}) const;

    // Stores the value, or removes the key when the value equals its default.
    template <class T> void Write(std::wstring_view key, const T& value, const std::type_identity_t<T>& defaultValue) {
        static_assert(std::is_constructible_v<Value, const T&>, "not a kind a property bag stores");
        if (value == defaultValue)
            Remove(key);
        else
            Set(key, Value(value));
    }

    // Stores the value whatever it is (a window definition's own values).
    void Set(std::wstring_view key, Value value);
    void Remove(std::wstring_view key);

private:
    std::vector<Entry> entries_; // in writing order; a control stores a few dozen at most
};

} // namespace tarvolin::forms
