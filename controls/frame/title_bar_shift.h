#pragma once

#include <cstdint>
#include <vector>

namespace tarvolin::controls::frame {

// The shift in pixels that puts the topmost of the contained controls (their tops in pixels, as
// reals) on the limit: the largest reach above it, else the lift of the nearest one below it.
// Nothing to shift (no control, or none within 1000 pixels below) gives 0.
std::int16_t TitleBarShift(const std::vector<double>& tops, std::int16_t limit);

} // namespace tarvolin::controls::frame
