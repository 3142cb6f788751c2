#pragma once

// Backdrop: what the container shows under a control, kept so the control can clear to it.

#include <windows.h>

#include <cstdint>
#include <vector>

#include "forms/property_bag.h"
#include "forms/surface.h"

namespace tarvolin::forms {

// The pixels a window's parent shows under it (its background and its own drawing, as a transparent
// control asks for them), over a colour where the parent shows nothing there.
class Backdrop {
public:
    // Takes them anew for a window of width x height pixels; true when they differ from the last take.
    bool Take(HWND window, int width, int height, OleColor colour);
    // The last take, with its top left corner at (0, 0) of dc.
    void DrawTo(HDC dc) const;

private:
    Surface pixels_;
    std::vector<std::uint32_t> last_;
};

} // namespace tarvolin::forms
