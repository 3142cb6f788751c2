#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

namespace tarvolin::controls {

// In an add: every message; in a delete: empty the table.
inline constexpr UINT ALL_MESSAGES = static_cast<UINT>(-1);
// The frame's message slots per table.
inline constexpr std::size_t MSG_ENTRIES = 32;

// The messages one owner wants to see on one side of a window's procedure: listed ones, or all.
// A slot freed by a delete holds 0 and is reused by the next add.
class MessageTable {
public:
    enum class AddResult { Added, AlreadyListed, Full };

    explicit MessageTable(std::size_t slotLimit) : slotLimit_(slotLimit) {}

    AddResult Add(UINT message);
    // False when the message is not listed (also when the table means all messages).
    bool Delete(UINT message);
    void Clear();

    // A plain scan: no allocation, since it runs for every message of a hooked window.
    bool Lists(UINT message) const noexcept {
        if (all_) return true;
        if (message == 0) return false; // 0 marks a freed slot
        for (UINT slot : slots_)
            if (slot == message) return true;
        return false;
    }

private:
    std::size_t slotLimit_;
    bool all_ = false;
    std::vector<UINT> slots_; // in use, freed ones included
};

} // namespace tarvolin::controls
