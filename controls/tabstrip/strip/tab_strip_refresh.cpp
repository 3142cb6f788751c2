#include "controls/tabstrip/strip/tab_strip.h"

#include "controls/tabstrip/strip/tab_errors.h"

namespace tarvolin::controls {

using tab_errors::Reraised;

void TabStrip::Refresh() {
    Reraised(L"Refresh", [&] {
        if (m_bBusy) return;
        BusyScope busy(m_bBusy);
        if (!m_bInitComplete) {
            const bool userMode = site_.UserMode();
            m_bInitComplete = true;
            if (userMode) AfterCompleteInit.Raise();
        }
        // detection sets the theme alone; the colours stay until a scheme is applied
        if (look_.UseThemeDetection) look_.TabTheme = GetThemeInfo() != L"None" ? 1 : 0;
        pDrawMe();
    });
}

} // namespace tarvolin::controls
