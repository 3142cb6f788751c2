/*
 * Keeps a process-wide list of kind names and their factories, filled by registration and searched
 * when a control is to be made.
 */
#include "forms/control_kinds.h"

#include <algorithm>
#include <cwctype>
#include <vector>

#include "forms/error.h"

namespace tarvolin::forms {

namespace {

struct Kind {
    std::wstring name;
    ControlFactory factory;
};

std::vector<Kind>& Kinds() {
    // A local static exists from the first call on, so registration does not depend on the order
    // of static initialization.
    static std::vector<Kind> kinds;
    return kinds;
}

Kind* Find(std::wstring_view name) {
    auto same = [name](const Kind& kind) {
        // Given both ends of both names, the comparison also fails on unequal lengths, so a prefix
        // does not match.
        return std::equal(kind.name.begin(), kind.name.end(), name.begin(), name.end(),
                          [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
    };
    auto it = std::find_if(Kinds().begin(), Kinds().end(), same);
    // The pointer holds only until a kind is added, which may move the elements.
    return it == Kinds().end() ? nullptr : &*it;
}

} // namespace

void RegisterControlKind(std::wstring kind, ControlFactory factory) {
    if (Kind* known = Find(kind)) known->factory = std::move(factory);  // registering twice keeps the last
    else Kinds().push_back({std::move(kind), std::move(factory)});
}

bool IsControlKindRegistered(std::wstring_view kind) { return Find(kind) != nullptr; }

std::unique_ptr<Control> CreateControlOfKind(std::wstring_view kind) {
    Kind* known = Find(kind);
    if (!known) throw RuntimeError(kInvalidProcedureCall, L"Unknown control kind", std::wstring(kind));
    return known->factory();
}

} // namespace tarvolin::forms
