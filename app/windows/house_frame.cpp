/*
 * Lays a window's own frame settings over shared defaults, moves its top-level controls into the
 * frame and puts the frame first in the table.
 */
#include "app/windows/house_frame.h"

#include <utility>

namespace tarvolin::app {

void PutInHouseFrame(forms::WindowDefinition& window, forms::PropertyBag ownSettings) {
    constexpr const wchar_t* kFrame = L"SkinFrame1";
    forms::PropertyBag settings{{L"ThemeColor", 5}, {L"ColorFrom", 0x606060u}, {L"ColorTo", 0xFFFFFFu},
                                {L"Style", 5},      {L"Align", 1}};
    for (const forms::PropertyBag::Entry& entry : ownSettings.Entries())
        settings.Set(entry.key, entry.value);
    // Runs before the insert: the frame's own container is empty too, so afterwards it would
    // become its own container.
    for (forms::ControlDefinition& control : window.controls)
        if (control.container.empty()) control.container = kFrame;
    const forms::TwipsRect whole{0, 0, window.rect.width, window.rect.height};
    window.controls.insert(window.controls.begin(), {L"SkinFrame", kFrame, -1, L"", whole, std::move(settings)});
}

} // namespace tarvolin::app
