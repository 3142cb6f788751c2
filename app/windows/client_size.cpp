#include "app/windows/client_size.h"

#include <windows.h>

#include "forms/form.h"
#include "forms/units.h"

namespace tarvolin::app {

void SetStoredSize(forms::Form& form, double widthTwips, double heightTwips) {
    // in whole pixels, so that the client area is the stored size rounded once
    const forms::PixelScale& scale = forms::PixelScale::Screen();
    int borderWidth = 0, borderHeight = 0;
    if (HWND hwnd = form.hWnd()) {
        RECT outer, client;
        GetWindowRect(hwnd, &outer);
        GetClientRect(hwnd, &client);
        borderWidth = (outer.right - outer.left) - client.right;
        borderHeight = (outer.bottom - outer.top) - client.bottom;
    }
    form.Move(form.Left(), form.Top(), scale.TwipsX(scale.WholePixelsX(widthTwips) + borderWidth),
              scale.TwipsY(scale.WholePixelsY(heightTwips) + borderHeight));
}

} // namespace tarvolin::app
