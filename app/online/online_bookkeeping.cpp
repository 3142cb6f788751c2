/*
 * Times one online period: Open sets the tag, the wall-clock text and the steady start together,
 * and the tag alone decides whether a period is open.
 */
#include "app/online/online_bookkeeping.h"

#include "forms/format.h"

namespace tarvolin::app {

std::wstring_view StartTagText(StartTag tag) {
    switch (tag) {
    case StartTag::ByUser:
        return L"正常连接/";
    case StartTag::AtLaunch:
        return L"开机自启/";
    case StartTag::ByRedial:
        return L"断线重拨/";
    case StartTag::Outside:
        return L"外部连接/";
    case StartTag::None:
        break;
    }
    return L"";
}

void OnlineBookkeeping::Open(StartTag tag, const SYSTEMTIME& now, std::int64_t steadyMs) {
    tag_ = tag;
    startText_ = forms::ShortDateText(now) + L" " + forms::TimeText(now);
    startMs_ = steadyMs;
}

double OnlineBookkeeping::ElapsedSeconds(std::int64_t steadyMs) const {
    // Close leaves startMs_ as it was, so a record must take its length before the close.
    if (!OnlineOpen()) return 0;
    // A start at 10000 and a count of 12500 give 2.5.
    return static_cast<double>(steadyMs - startMs_) / 1000.0;
}

} // namespace tarvolin::app
