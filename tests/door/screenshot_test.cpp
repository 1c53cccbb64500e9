// Pictures of the test level for a look by eye (written to the test temp folder; the test only
// checks that they were made): closed with two items in the bar, and after the door opened.
#include <filesystem>

#include "tests/door/door_test_support.h"

namespace kh::door_test {

TEST_F(LevelTest, ScreenshotsOfTheTestLevel) {
    ASSERT_TRUE(setup->screenshot);
    open("Level099");
    play("tap Items/plank\ntap Items/key\ntap Items/apple\nwait 1");
    std::string closed = ::testing::TempDir() + "door_level099_closed.png";
    ASSERT_TRUE(setup->screenshot(closed));
    play("drag \"slot 2\" Exit\nwait 1.2");
    std::string opened = ::testing::TempDir() + "door_level099_open.png";
    ASSERT_TRUE(setup->screenshot(opened));
    EXPECT_GT(std::filesystem::file_size(closed), 1000u);
    EXPECT_GT(std::filesystem::file_size(opened), 1000u);
}

}  // namespace kh::door_test
