/*
 * Turns the exception being handled into a run-time error by throwing it again and sorting it by
 * type.
 */
#include "controls/common/caught_error.h"

#include <exception>
#include <new>

namespace tarvolin::controls {

namespace {
constexpr long kOutOfMemory = 7;
constexpr long kInternalError = 51;
} // namespace

forms::RuntimeError CaughtError() noexcept {
    try {
        // A bare throw needs an exception in flight; outside a catch block it would end the
        // program through std::terminate.
        throw;
    } catch (const forms::RuntimeError& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return {kOutOfMemory, L"Out of memory"};
    } catch (...) {
        return {kInternalError, L"Internal error"};
    }
}

} // namespace tarvolin::controls
