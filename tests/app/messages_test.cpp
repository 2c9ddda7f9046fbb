#include "app/messages.h"

#include <gtest/gtest.h>

namespace {

TEST(Messages, AgeingRemovesOldOnesAndMovesTheRestUp) {
    app::Messages m;
    for (int n = 12; n <= 21; ++n) ASSERT_TRUE(app::AddMessage(m, n, true));
    EXPECT_FALSE(app::AddMessage(m, 25, true));  // an eleventh is dropped
    EXPECT_EQ(m.MessageCount, 10);
    app::AgeMessages(m, 4990);
    // Make the oldest the only one past five seconds.
    m.MessageAge[2] = m.MessageAge[3] = 0;
    for (int k = 4; k <= 10; ++k) m.MessageAge[k] = 0;
    app::AgeMessages(m, 11);
    EXPECT_EQ(m.MessageCount, 9);
    EXPECT_EQ(m.MessageQueue[1], 13);
    EXPECT_EQ(m.MessageQueue[9], 21);
    EXPECT_EQ(m.MessageAge[1], 11);
    app::AgeMessages(m, 6000);  // one long frame removes them all
    EXPECT_EQ(m.MessageCount, 0);
}

TEST(Messages, TipsAreIgnoredWhileTipsAreOff) {
    app::Messages m;
    EXPECT_FALSE(app::AddMessage(m, 5, false));
    EXPECT_FALSE(m.MessageShown[5]);
    EXPECT_TRUE(app::AddMessage(m, 26, false));
    EXPECT_TRUE(app::AddMessage(m, 5, true));
    EXPECT_TRUE(m.MessageShown[5]);
    EXPECT_EQ(m.MessageCount, 2);
}

}  // namespace
