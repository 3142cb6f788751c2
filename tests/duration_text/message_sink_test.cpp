/*
 * Checks that scoped sinks nest: the innermost one receives the messages, and the end of each
 * scope brings back the sink before it, down to the system's.
 */
#include <gtest/gtest.h>

#include "platform/recording_message_sink.h"

namespace {

using namespace tarvolin::platform;

TEST(MessageSink, AScopedSinkStandsInForTheSystemBoxesAndLeavesNothingBehind) {
    EXPECT_NE(dynamic_cast<SystemMessageSink*>(&CurrentMessageSink()), nullptr);
    RecordingMessageSink outer, inner;
    inner.answer = IDYES;
    {
        ScopedMessageSink a(outer);
        {
            ScopedMessageSink b(inner);
            EXPECT_EQ(CurrentMessageSink().Show(L"text", L"caption", MB_YESNO), IDYES);
        }
        // The inner scope is over, so this goes to outer and inner keeps its single record.
        CurrentMessageSink().Show(L"second", L"提示", 0);
    }
    EXPECT_NE(dynamic_cast<SystemMessageSink*>(&CurrentMessageSink()), nullptr);
    ASSERT_EQ(inner.shown.size(), 1u);
    EXPECT_EQ(inner.shown[0].flags, static_cast<UINT>(MB_YESNO));
    ASSERT_EQ(outer.shown.size(), 1u);
    EXPECT_EQ(outer.shown[0].caption, L"提示");
}

} // namespace
