/*
 * Checks the rules behind the message box without opening a window: flags give captions, captions
 * and widths give places, and captions also decide the answer when no button is clicked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/windows/message_box_buttons.h"

namespace tarvolin::app::Msgx {
namespace {

struct FlagsCase {
    int flags;
    std::vector<std::wstring> captions;
    std::vector<float> lefts; // with the stored sizes: window 5055, buttons 1215 wide
    int closed;               // Esc or the close button
};

// Buttons stand 120 apart and are centred as a group. Two take 2 * 1215 + 120 = 2550, so the first
// is at (5055 - 2550) / 2 = 1252.5 and the next 1335 further on. Adding 16, 32 or 64 to a known
// set changes nothing, as in 17, 20, 36 and 67, but 80 gives no buttons. Closing answers Cancel
// where there is one, else the first button.
const FlagsCase kCases[] = {
    {0, {L"OK"}, {1920}, kOk},
    {1, {L"OK", L"Cancel"}, {1252.5f, 2587.5f}, kCancel},
    {2, {L"OK", L"Ignore"}, {1252.5f, 2587.5f}, kOk},
    {3, {L"Yes", L"No"}, {1252.5f, 2587.5f}, kYes},
    {4, {L"Yes", L"No", L"Cancel"}, {585, 1920, 3255}, kCancel},
    {17, {L"OK", L"Cancel"}, {1252.5f, 2587.5f}, kCancel},
    {20, {L"Yes", L"No", L"Cancel"}, {585, 1920, 3255}, kCancel},
    {36, {L"Yes", L"No", L"Cancel"}, {585, 1920, 3255}, kCancel},
    {67, {L"Yes", L"No"}, {1252.5f, 2587.5f}, kYes},
    {5, {}, {}, kNone},
    {15, {}, {}, kNone},
    {80, {}, {}, kNone},
    {4096, {}, {}, kNone},
    {-1, {}, {}, kNone},
};

TEST(MsgxButtons, FlagsGiveCaptionsPlacesAndResults) {
    for (const FlagsCase& c : kCases) {
        SCOPED_TRACE(c.flags);
        const std::vector<std::wstring> captions = ButtonCaptions(c.flags);
        EXPECT_EQ(captions, c.captions);
        // One width per caption returned, so flags without buttons also test the placing with an
        // empty list.
        const std::vector<float> widths(captions.size(), 1215.0f);
        EXPECT_EQ(ButtonLefts(5055, widths), c.lefts);
        EXPECT_EQ(ResultWithoutClick(captions), c.closed);
    }
}

TEST(MsgxButtons, CaptionsMapToTheirCodesExactly) {
    const std::pair<const wchar_t*, int> cases[] = {
        {L"OK", kOk},   {L"Cancel", kCancel}, {L"Ignore", kIgnore}, {L"Yes", kYes},   {L"No", kNo},
        {L"ok", kNone}, {L"Yes ", kNone},     {L"", kNone},         {L"确定", kNone},
    };
    for (const auto& [caption, code] : cases)
        EXPECT_EQ(ResultOfCaption(caption), code) << caption;
}

} // namespace
} // namespace tarvolin::app::Msgx
