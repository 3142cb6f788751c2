#pragma once

// WrappingCount: a 32-bit count that wraps at 2^32, carried on in 64 bits.

#include <windows.h>

#include <cstdint>

namespace tarvolin::platform {

// GetTickCount's milliseconds (49.7 days to a wrap), an interface's byte counter (4 GB): each read is
// carried past the wraps seen so far. A wrap is seen when the count is read at least once between two.
class WrappingCount {
public:
    explicit WrappingCount(DWORD first = 0) : last_(first) {}

    std::uint64_t Extend(DWORD value) {
        if (value < last_) ++wraps_;
        last_ = value;
        return Value();
    }
    std::uint64_t Value() const { return (wraps_ << 32) | last_; }

private:
    DWORD last_;
    std::uint64_t wraps_ = 0;
};

} // namespace tarvolin::platform
