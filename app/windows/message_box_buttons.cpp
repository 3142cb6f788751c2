/*
 * Turns a Flags value into button captions, places those buttons in a row and turns a caption back
 * into a result code. The caption is the link between the steps, so a new one needs an entry in
 * both ButtonCaptions and ResultOfCaption.
 */
#include "app/windows/message_box_buttons.h"

#include <algorithm>

namespace tarvolin::app::Msgx {

int NormalizeFlags(int flags) {
    // 36 becomes 4, the Yes, No, Cancel set; 21 becomes 5, which names no set.
    if (flags >= 16 && flags < 80) return flags % 16;
    return flags;
}

std::vector<std::wstring> ButtonCaptions(int flags) {
    switch (NormalizeFlags(flags)) {
    case 0:
        return {L"OK"};
    case 1:
        return {L"OK", L"Cancel"};
    case 2:
        return {L"OK", L"Ignore"};
    case 3:
        return {L"Yes", L"No"};
    case 4:
        return {L"Yes", L"No", L"Cancel"};
    default:
        return {};
    }
}

std::vector<float> ButtonLefts(float windowWidth, std::span<const float> widths) {
    std::vector<float> lefts;
    // Without this, size() - 1 below would wrap round to a huge unsigned number.
    if (widths.empty()) return lefts;
    float total = 0;
    for (float width : widths)
        total += width;
    // Three buttons of 1215 in a width of 5055: (5055 - 3645 - 240) / 2 = 585, so the lefts are
    // 585, 1920 and 3255.
    float left = (windowWidth - total - 120.0f * static_cast<float>(widths.size() - 1)) / 2.0f;
    for (float width : widths) {
        lefts.push_back(left);
        left = left + width + 120.0f;
    }
    return lefts;
}

int ResultOfCaption(std::wstring_view caption) {
    if (caption == L"OK") return kOk;
    if (caption == L"Cancel") return kCancel;
    if (caption == L"Ignore") return kIgnore;
    if (caption == L"Yes") return kYes;
    if (caption == L"No") return kNo;
    return kNone;
}

int ResultWithoutClick(std::span<const std::wstring> captions) {
    if (std::find(captions.begin(), captions.end(), L"Cancel") != captions.end()) return kCancel;
    return captions.empty() ? kNone : ResultOfCaption(captions.front());
}

} // namespace tarvolin::app::Msgx
