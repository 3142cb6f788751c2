#pragma once

#include <functional>
#include <string_view>

#include "forms/error.h"

namespace tarvolin::controls {

// Inside a catch block: the exception in flight as a run-time error (out of memory is error 7).
forms::RuntimeError CaughtError() noexcept;

// Hands an unexpected failure inside a shared routine to its owner's error reporter, named by routine.
using FailureReporter = std::function<void(std::wstring_view routine, const forms::RuntimeError& error)>;

} // namespace tarvolin::controls
