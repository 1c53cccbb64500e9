/*
 * Checks that a written line reaches an added sink unchanged and that contains() matches part of a
 * line exactly, spaces included.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace kh {

TEST(Log, KeepsExactLinesAndFeedsSinks) {
    Log log;
    std::vector<std::string> seen;
    log.addSink([&](std::string_view l) { seen.emplace_back(l); });
    log.write("level 007 has been openedOpened");
    EXPECT_EQ(seen, std::vector<std::string>{"level 007 has been openedOpened"});
    EXPECT_TRUE(log.contains("openedOpened"));
    EXPECT_FALSE(log.contains("opened Opened"));
}

}  // namespace kh
