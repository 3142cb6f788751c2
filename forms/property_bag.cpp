#include "forms/property_bag.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <optional>

#include "forms/error.h"
#include "forms/rounding.h"

namespace tarvolin::forms {

namespace {

[[noreturn]] void Raise(long number) {
    throw RuntimeError(number, RuntimeError::StandardDescription(number));
}

// Folds A to Z alone, so matching does not depend on the locale; an accented capital and its small
// letter stay different.
wchar_t FoldAscii(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

bool SameKey(std::wstring_view a, std::wstring_view b) {
    // Equal lengths also make b[i] a valid index in the loop below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    return true;
}

// Strips spaces only, not tabs. The result points into the caller's text and must not outlive it.
std::wstring_view Trimmed(std::wstring_view text) {
    const auto first = text.find_first_not_of(L' ');
    // Text of nothing but spaces has no first character, and substr would throw on npos.
    if (first == std::wstring_view::npos) return {};
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

// A decimal number written out in full ("12", "-3.5", "1e3"); nothing else converts.
std::optional<double> ParseNumber(std::wstring_view text) {
    text = Trimmed(text);
    // The character list shuts out forms that wcstod itself accepts, such as "inf", "nan", "0x10"
    // or a leading tab.
    if (text.empty() || text.find_first_not_of(L"0123456789+-.eE") != std::wstring_view::npos) return {};
    // wcstod reads up to a terminating zero, which a view does not promise.
    const std::wstring copy(text);
    wchar_t* end = nullptr;
    const double value = std::wcstod(copy.c_str(), &end);
    // The whole text must be used up: "1-2" passes the character check, but wcstod stops at the
    // minus sign, so it is no number.
    if (end != copy.c_str() + copy.size()) return {};
    return value;
}

double ToDouble(const PropertyBag::Value& value) {
    if (auto p = std::get_if<std::int32_t>(&value)) return *p;
    // Goes through the signed type to agree with ToLong: 0x8000000F gives -2147483633.
    if (auto p = std::get_if<std::uint32_t>(&value)) return static_cast<std::int32_t>(*p);
    if (auto p = std::get_if<double>(&value)) return *p;
    if (auto p = std::get_if<bool>(&value)) return *p ? -1 : 0;
    if (auto p = std::get_if<std::wstring>(&value))
        if (auto number = ParseNumber(*p)) return *number;
    // Reached by fonts, pictures and text that is no number.
    Raise(kTypeMismatch);
}

std::int32_t ToLong(const PropertyBag::Value& value) {
    if (auto p = std::get_if<std::int32_t>(&value)) return *p;
    if (auto p = std::get_if<std::uint32_t>(&value)) return static_cast<std::int32_t>(*p); // a colour's bits
    const double rounded = RoundHalfEven(ToDouble(value));
    // Tested after rounding and before the cast, which is undefined for a double out of range. The
    // negated form also catches NaN, since NaN fails both comparisons.
    if (!(rounded >= INT32_MIN && rounded <= INT32_MAX)) Raise(kOverflow);
    return static_cast<std::int32_t>(rounded);
}

bool ToBoolean(const PropertyBag::Value& value) {
    if (auto p = std::get_if<bool>(&value)) return *p;
    if (auto p = std::get_if<std::wstring>(&value)) {
        if (SameKey(Trimmed(*p), L"true")) return true;
        if (SameKey(Trimmed(*p), L"false")) return false;
    }
    // Other text must be a number: "0" is false, "-1" is true and "yes" raises a type mismatch.
    // Nothing is rounded, so 0.4 is true.
    return ToDouble(value) != 0;
}

std::wstring ToText(const PropertyBag::Value& value) {
    if (auto p = std::get_if<std::wstring>(&value)) return *p;
    if (auto p = std::get_if<bool>(&value)) return *p ? L"True" : L"False";
    if (auto p = std::get_if<double>(&value)) {
        wchar_t buffer[32];
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 becomes "0.3".
        std::swprintf(buffer, 32, L"%.15g", *p);
        return buffer;
    }
    // A colour is written as its signed number; a font or picture raises a type mismatch inside
    // ToLong.
    return std::to_wstring(ToLong(value));
}

} // namespace

PropertyBag::PropertyBag(std::initializer_list<Entry> entries) {
    // Going through Set keeps keys unique: a repeated key keeps its first place and takes the last
    // value.
    for (const Entry& entry : entries)
        Set(entry.key, entry.value);
}

// The pointer leads into entries_, so a later Set or Remove can leave it dangling.
const PropertyBag::Value* PropertyBag::Find(std::wstring_view key) const {
    for (const Entry& entry : entries_)
        if (SameKey(entry.key, key)) return &entry.value;
    return nullptr;
}

void PropertyBag::Set(std::wstring_view key, Value value) {
    for (Entry& entry : entries_) {
        if (SameKey(entry.key, key)) {
            entry.value = std::move(value);
            return;
        }
    }
    // Reached only when no entry matches. The key keeps the spelling it is first stored with.
    entries_.push_back({std::wstring(key), std::move(value)});
}

void PropertyBag::Remove(std::wstring_view key) {
    std::erase_if(entries_, [key](const Entry& entry) { return SameKey(entry.key, key); });
}

std::int32_t PropertyBag::ReadLong(std::wstring_view key, std::int32_t defaultValue) const {
    const Value* value = Find(key);
    return value ? ToLong(*value) : defaultValue;
}

std::int16_t PropertyBag::ReadInteger(std::wstring_view key, std::int16_t defaultValue) const {
    const Value* value = Find(key);
    if (!value) return defaultValue;
    const std::int32_t number = ToLong(*value);
    // The number is already rounded: 32767.4 fits as 32767, while 32767.5 has become 32768 and
    // overflows.
    if (number < INT16_MIN || number > INT16_MAX) Raise(kOverflow);
    return static_cast<std::int16_t>(number);
}

bool PropertyBag::ReadBoolean(std::wstring_view key, bool defaultValue) const {
    const Value* value = Find(key);
    return value ? ToBoolean(*value) : defaultValue;
}

float PropertyBag::ReadSingle(std::wstring_view key, float defaultValue) const {
    const Value* value = Find(key);
    if (!value) return defaultValue;
    const double number = ToDouble(*value);
    // Only a finite number can overflow here; an infinity or NaN passes on as a float.
    if (std::isfinite(number) && std::fabs(number) > FLT_MAX) Raise(kOverflow);
    return static_cast<float>(number);
}

double PropertyBag::ReadDouble(std::wstring_view key, double defaultValue) const {
    const Value* value = Find(key);
    return value ? ToDouble(*value) : defaultValue;
}

std::wstring PropertyBag::ReadString(std::wstring_view key, std::wstring_view defaultValue) const {
    const Value* value = Find(key);
    return value ? ToText(*value) : std::wstring(defaultValue);
}

OleColor PropertyBag::ReadColor(std::wstring_view key, OleColor defaultValue) const {
    const Value* value = Find(key);
    if (!value) return defaultValue;
    if (auto p = std::get_if<std::uint32_t>(value)) return *p;
    return static_cast<OleColor>(ToLong(*value));
}

FontDescription PropertyBag::ReadFont(std::wstring_view key, const FontDescription& defaultValue) const {
    const Value* value = Find(key);
    if (!value) return defaultValue;
    if (auto p = std::get_if<FontDescription>(value)) return *p;
    // Fonts are not converted from other kinds, so even a string holding a font's name raises.
    Raise(kTypeMismatch);
}

PictureRef PropertyBag::ReadPicture(std::wstring_view key, PictureRef defaultValue) const {
    const Value* value = Find(key);
    if (!value) return defaultValue;
    if (auto p = std::get_if<PictureRef>(value)) return *p;
    Raise(kTypeMismatch);
}

} // namespace tarvolin::forms
