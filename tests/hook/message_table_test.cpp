#include <gtest/gtest.h>

#include <vector>

#include "controls/common/message_table.h"

namespace tarvolin::controls {
namespace {

using Add = MessageTable::AddResult;

TEST(MessageTable, AddsDeletesAndReusesFreedSlots) {
    MessageTable table(4);
    EXPECT_EQ(table.Add(0x200), Add::Added);
    EXPECT_EQ(table.Add(0x200), Add::AlreadyListed);
    EXPECT_EQ(table.Add(0x2A3), Add::Added);
    EXPECT_TRUE(table.Delete(0x200));
    EXPECT_FALSE(table.Lists(0x200));
    EXPECT_FALSE(table.Delete(0x200));
    EXPECT_FALSE(table.Lists(0)); // a freed slot holds no message
    // a listed message behind the freed slot is not taken a second time
    EXPECT_EQ(table.Add(0x2A3), Add::AlreadyListed);
    EXPECT_TRUE(table.Delete(0x2A3));
    EXPECT_FALSE(table.Lists(0x2A3));
    // two freed slots are taken again before the table grows: 4 slots hold all four
    for (UINT message : {6u, 0x86u, 0x113u, 0x201u})
        EXPECT_EQ(table.Add(message), Add::Added) << message;
    EXPECT_EQ(table.Add(0x202), Add::Full);
    for (UINT message : {6u, 0x86u, 0x113u, 0x201u})
        EXPECT_TRUE(table.Lists(message)) << message;
}

TEST(MessageTable, AllMessages) {
    MessageTable table(2);
    table.Add(1), table.Add(2);
    EXPECT_EQ(table.Add(ALL_MESSAGES), Add::Added); // also over a full table
    for (UINT message : {0u, 1u, 0x200u, 0xFFFFu})
        EXPECT_TRUE(table.Lists(message));
    EXPECT_FALSE(table.Delete(1));
    EXPECT_TRUE(table.Lists(1));
    EXPECT_EQ(table.Add(0x200), Add::Added);
    EXPECT_TRUE(table.Lists(0x200));
    EXPECT_FALSE(table.Lists(1));
    EXPECT_EQ(table.Add(ALL_MESSAGES), Add::Added);
    EXPECT_TRUE(table.Delete(ALL_MESSAGES));
    EXPECT_FALSE(table.Lists(0x200));
    EXPECT_EQ(table.Add(1), Add::Added);
}

} // namespace
} // namespace tarvolin::controls
