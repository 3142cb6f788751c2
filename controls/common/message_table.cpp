#include "controls/common/message_table.h"

#include <algorithm>

namespace tarvolin::controls {

MessageTable::AddResult MessageTable::Add(UINT message) {
    if (message == ALL_MESSAGES) {
        all_ = true;
        slots_.clear();
        return AddResult::Added;
    }
    if (all_) {
        // a table that meant all messages becomes a table of this one message
        all_ = false;
        slots_.assign(1, message);
        return AddResult::Added;
    }
    // The limit counts freed slots too and comes before any search.
    if (slots_.size() >= slotLimit_) return AddResult::Full;
    if (message == 0) return AddResult::AlreadyListed; // 0 cannot be told from a freed slot
    // A listed message is never taken twice, even with a freed slot in front of it.
    if (std::find(slots_.begin(), slots_.end(), message) != slots_.end()) return AddResult::AlreadyListed;
    auto freed = std::find(slots_.begin(), slots_.end(), 0u);
    if (freed != slots_.end())
        *freed = message;
    else
        slots_.push_back(message);
    return AddResult::Added;
}

bool MessageTable::Delete(UINT message) {
    if (message == ALL_MESSAGES) {
        Clear();
        return true;
    }
    if (all_ || message == 0) return false;
    auto found = std::find(slots_.begin(), slots_.end(), message);
    if (found == slots_.end()) return false;
    *found = 0;
    return true;
}

void MessageTable::Clear() {
    all_ = false;
    slots_.clear();
}

} // namespace tarvolin::controls
