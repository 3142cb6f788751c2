/*
 * Recovers the message number by rounding x to whole pixels.
 */
#include "app/windows/tray_mouse_message.h"

namespace tarvolin::app {

int TrayMouseMessage(float x, const forms::PixelScale& scale) {
    return scale.WholePixelsX(x);
}

} // namespace tarvolin::app
