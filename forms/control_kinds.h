#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "forms/control.h"

namespace tarvolin::forms {

// Kind name -> factory, so that window tables name their controls by kind and the run time knows
// none of them. Each control library registers its kinds with a function of its own, called at
// start-up (static registrars would be dropped from a static library). Kinds match without regard to case.
using ControlFactory = std::function<std::unique_ptr<Control>()>;

void RegisterControlKind(std::wstring kind, ControlFactory factory);
template <class T> void RegisterControlKind(std::wstring kind) {
    RegisterControlKind(std::move(kind), [] { return std::make_unique<T>(); });
}
bool IsControlKindRegistered(std::wstring_view kind);
// A new control of the kind; an unknown kind raises RuntimeError 5 with the kind as its source.
std::unique_ptr<Control> CreateControlOfKind(std::wstring_view kind);

} // namespace tarvolin::forms
