/*
 * Keeps the elements and their keys in one vector in the order they were added and finds them by
 * position or by a linear key search. Item and Remove both go through an IndexOf overload, which
 * either gives a valid vector index or throws, so neither checks again. Add looks for a duplicate
 * key before it takes the object, so a refused key leaves the collection and the caller's variable
 * as they were.
 */
#include "app/counters/c_interfaces.h"

#include <utility>

#include "forms/error.h"

namespace tarvolin::app {

namespace {

constexpr long kKeyInUse = 457;

// Being [[noreturn]], it lets the key search end in this call without a return value after it.
[[noreturn]] void NoElement() {
    throw forms::RuntimeError(forms::kInvalidProcedureCall,
                              forms::RuntimeError::StandardDescription(forms::kInvalidProcedureCall));
}

// The sizes are passed because a view need not end in a NUL. A failed comparison gives 0, which
// counts as different.
bool SameKey(std::wstring_view a, std::wstring_view b) {
    // keys match without regard to case
    return CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()), b.data(),
                          static_cast<int>(b.size())) == CSTR_EQUAL;
}

} // namespace

CInterfaces::Element CInterfaces::Add(Element& objInterface) {
    return Add(objInterface, {});
}

CInterfaces::Element CInterfaces::Add(Element& objInterface, std::wstring key) {
    if (!key.empty()) {
        for (const Entry& entry : elements_)
            if (SameKey(entry.key, key))
                throw forms::RuntimeError(kKeyInUse,
                                          L"This key is already associated with an element of this collection");
    }
    Element added = std::exchange(objInterface, nullptr);
    elements_.push_back({added, std::move(key)});
    return added;
}

std::size_t CInterfaces::IndexOf(long position) const {
    // With three elements, positions 1 to 3 become indexes 0 to 2, while 0 and 4 throw.
    if (position < 1 || position > Count()) NoElement();
    return static_cast<std::size_t>(position - 1);
}

std::size_t CInterfaces::IndexOf(std::wstring_view key) const {
    // Elements added without a key store an empty one, so an empty search key must not reach the
    // comparison.
    if (!key.empty()) {
        for (std::size_t i = 0; i < elements_.size(); ++i)
            if (SameKey(elements_[i].key, key)) return i;
    }
    NoElement();
}

CInterfaces::Element CInterfaces::Item(long position) const {
    return elements_[IndexOf(position)].object;
}

CInterfaces::Element CInterfaces::Item(std::wstring_view key) const {
    return elements_[IndexOf(key)].object;
}

void CInterfaces::Remove(long position) {
    // Later elements move down: after Remove(2), the former position 3 is position 2.
    elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(IndexOf(position)));
}

void CInterfaces::Remove(std::wstring_view key) {
    elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(IndexOf(key)));
}

// The vector is a copy, so adding or removing during a walk does not disturb it, but the objects
// are the shared ones.
std::vector<CInterfaces::Element> CInterfaces::NewEnum() const {
    std::vector<Element> all;
    all.reserve(elements_.size());
    for (const Entry& entry : elements_)
        all.push_back(entry.object);
    return all;
}

} // namespace tarvolin::app
