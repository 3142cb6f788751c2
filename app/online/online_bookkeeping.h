#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvolin::app {

// How the open online period began; an opening sets exactly one.
enum class StartTag { None, ByUser, AtLaunch, ByRedial, Outside };

// The tag as the record's BreakNet begins with it ("正常连接/", ...); "" for None.
std::wstring_view StartTagText(StartTag tag);

// The online period being timed: whether one is open, how it began and when. Its start text is the wall
// clock's; its length is measured on the steady count (platform::Clock::SteadyMilliseconds), so a period
// that passes midnight, or while which the clock is set back or forward, has its true length.
class OnlineBookkeeping {
public:
    bool OnlineOpen() const { return tag_ != StartTag::None; }
    // Made by the program (connect, re-dial) or found up at its start; an outside period is not.
    bool OnlineOwned() const { return OnlineOpen() && tag_ != StartTag::Outside; }
    StartTag Tag() const { return tag_; }
    // The short date, a blank and the time, in the user's forms: the record's StartTime.
    const std::wstring& OnlineStartText() const { return startText_; }

    // now: the wall clock's local time; steadyMs: the steady count at the same moment.
    void Open(StartTag tag, const SYSTEMTIME& now, std::int64_t steadyMs);
    void Close() { tag_ = StartTag::None; }

    // Seconds, with fractions, from the start to the steady count steadyMs; 0 without an open period.
    double ElapsedSeconds(std::int64_t steadyMs) const;
    // The start on the steady count; it tells periods apart.
    std::int64_t StartMilliseconds() const { return startMs_; }

private:
    StartTag tag_ = StartTag::None;
    std::wstring startText_;
    std::int64_t startMs_ = 0;
};

} // namespace tarvolin::app
