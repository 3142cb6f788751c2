/*
 * Creates the window through the container base, which paints it.
 */
#include "forms/intrinsic/frame.h"

namespace tarvolin::forms {

void Frame::CreateWindowIn(HWND parent, const RECT& pixels) {
    CreateContainerWindow(L"TarvolinFrame", parent, pixels);
}

} // namespace tarvolin::forms
