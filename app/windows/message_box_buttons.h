#pragma once

// The themed message box's logic without windows: Msgx.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolin::app::Msgx {

// Result codes of the message box.
enum Result { kNone = 0, kOk = 1, kCancel = 2, kIgnore = 3, kYes = 4, kNo = 5 };

// The button set of a Flags value: 16 to 79 lose their icon part (16, 32, 48 or 64); anything else
// stands as it is, so a value outside 0 to 4 names no set.
int NormalizeFlags(int flags);
// The captions of cmdButton(0), (1), (2) for the set, as many as are shown; none for an unknown set.
std::vector<std::wstring> ButtonCaptions(int flags);
// Lefts in twips of the shown buttons, one row centred in the window with 120 twips between them,
// computed in single precision as the stored layout is.
std::vector<float> ButtonLefts(float windowWidth, std::span<const float> widths);
// The code of a clicked button, by its caption (exact, case-sensitive); kNone for any other caption.
int ResultOfCaption(std::wstring_view caption);
// What the box answers when it is closed without a click (Esc, the close button), as the system's
// own box does: Cancel where the set has it, otherwise the first button; kNone without buttons.
int ResultWithoutClick(std::span<const std::wstring> captions);

} // namespace tarvolin::app::Msgx
