/*
 * Turns the first connection's time up into duration text.
 */
#include "app/online/connected_time.h"

#include "app/duration_text.h"

namespace tarvolin::app::ModMain {

std::wstring GetConnectedTime(ModConnect& connect) {
    auto milliseconds = connect.FirstConnectionDurationMs();
    // Dividing by 1000.0 keeps fractions: 1500 ms goes on as 1.5 s.
    return milliseconds ? FormatDuration(*milliseconds / 1000.0) : std::wstring();
}

} // namespace tarvolin::app::ModMain
