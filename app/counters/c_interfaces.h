#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/counters/c_interface.h"

namespace tarvolin::app {

// The ordered collection of one scan's interfaces: positions from 1, optional keys. Its elements are
// shared, so a caller that keeps one keeps it alive after the collection is gone.
class CInterfaces {
public:
    using Element = std::shared_ptr<CInterface>;

    // Appends at the end and answers the object; the caller's variable holds none afterwards.
    Element Add(Element& objInterface);
    // The same with a key, unique in the collection (an empty key is none); a key already held raises 457.
    Element Add(Element& objInterface, std::wstring key);

    // By 1-based position or by key; one that does not exist raises error 5.
    Element Item(long position) const;
    Element Item(std::wstring_view key) const;
    long Count() const { return static_cast<long>(elements_.size()); }
    void Remove(long position);
    void Remove(std::wstring_view key);
    // The elements in order, for a walk over the whole collection.
    std::vector<Element> NewEnum() const;

private:
    struct Entry {
        Element object;
        std::wstring key;
    };
    std::size_t IndexOf(long position) const;
    std::size_t IndexOf(std::wstring_view key) const;

    std::vector<Entry> elements_;
};

} // namespace tarvolin::app
