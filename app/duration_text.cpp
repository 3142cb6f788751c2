#include "app/duration_text.h"

#include <windows.h>

#include <cstdint>

#include "forms/format.h"
#include "forms/rounding.h"
#include "platform/message_sink.h"

namespace tarvolin::app::ModMain {

std::wstring FormatDuration(double seconds) {
    const double n = forms::RoundHalfEven(seconds);
    if (!(n >= INT32_MIN && n <= INT32_MAX)) { // NaN too
        platform::CurrentMessageSink().Show(L"上网时间过长,导致数据溢出!", L"错误提示", MB_ICONWARNING);
        return L"";
    }
    // a negative count (only a total over edited records can give one) is the magnitude's text after "-"
    const auto count = static_cast<std::int64_t>(n);
    const std::int64_t magnitude = count < 0 ? -count : count;
    std::wstring text = count < 0 ? L"-" : L"";
    if (const std::int64_t days = magnitude / 86400; days > 0) text += std::to_wstring(days) + L"天";
    text += forms::FormatTwoDigits(magnitude / 3600 % 24) + L":" + forms::FormatTwoDigits(magnitude / 60 % 60) + L":" +
            forms::FormatTwoDigits(magnitude % 60);
    return text;
}

} // namespace tarvolin::app::ModMain
