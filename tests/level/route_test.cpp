// Routes: the frames of each move at the speeds the game offers, and the script lines a route becomes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "levels/levels_tool.h"
#include "levels/route.h"

namespace {

// A cell centre along an axis, in world pixels.
double Centre(int cell) { return cell * 40 + 20; }

TEST(Route, MovesTakeTheFramesTheGameTakesAtEachSpeed) {
    struct Case {
        std::int32_t speed;
        int walk, port, push_right, push_left, push_up, take;
    };
    // At 20 ms frames.
    const Case cases[] = {
        {200, 10, 20, 15, 20, 15, 7},
        {300, 7, 14, 10, 10, 10, 5},
        {400, 5, 10, 8, 7, 8, 4},
    };
    for (const Case& c : cases) {
        const levels::RouteSettings s{c.speed, 20, 1, 1};
        EXPECT_EQ(levels::WalkFrames(s, Centre(2), 1, 1), c.walk) << c.speed;
        EXPECT_EQ(levels::WalkFrames(s, Centre(5), 1, -1), c.walk) << c.speed;
        EXPECT_EQ(levels::WalkFrames(s, Centre(2), 2, 1), c.port) << c.speed;
        EXPECT_EQ(levels::PushFrames(s, Centre(1), 1, true), c.push_right) << c.speed;
        EXPECT_EQ(levels::PushFrames(s, Centre(3), -1, true), c.push_left) << c.speed;
        EXPECT_EQ(levels::PushFrames(s, Centre(3), -1, false), c.push_up) << c.speed;
        EXPECT_EQ(levels::TakeFrames(s), c.take) << c.speed;
    }
    // The sums that carry the player are not exact at every speed: at 200 a push right from columns 3 to 5 takes
    // one frame more than elsewhere, which is why a route follows the player's cell.
    const levels::RouteSettings slow{200, 20, 1, 1};
    EXPECT_EQ(levels::PushFrames(slow, Centre(2), 1, true), 15);
    EXPECT_EQ(levels::PushFrames(slow, Centre(3), 1, true), 16);
    EXPECT_EQ(levels::PushFrames(slow, Centre(6), 1, true), 15);
    // Longer frames: a walk of 40 pixels at 300 in frames of 50 ms (15 pixels each).
    EXPECT_EQ(levels::WalkFrames(levels::RouteSettings{300, 50, 1, 1}, Centre(2), 1, 1), 3);
}

TEST(Route, BecomesKeysAndFramesWithEachMoveAsAComment) {
    const levels::RouteSettings at_200{200, 20, 4, 2};
    EXPECT_EQ(levels::RouteToScript("R2 # along the row\n push-right 2 take-up wait 30 wait 4f bomb port-down press-left U",
                                    at_200),
              "# right 2\ndown Right\nframes 20\nup Right\n"
              // From column 4 the pushes take 16 and 16 frames.
              "# push-right 2\ndown Right\nframes 32\nup Right\n"
              "# take-up\ndown Space\ndown Up\nframes 7\nup Up\nup Space\n"
              "# wait 30\nframes 2\n"
              "# wait 4f\nframes 4\n"
              "# bomb\ndown Left Ctrl\nframe\nup Left Ctrl\n"
              "# port-down\ndown Down\nframes 20\nup Down\n"
              "# press-left\ndown Left\nframe\nup Left\n"
              "# up 1\ndown Up\nframes 10\nup Up\n");
    EXPECT_EQ(levels::RouteToScript("L 3", levels::RouteSettings{300, 40, 1, 9}),
              "# left 3\ndown Left\nframes 12 40\nup Left\n");
}

TEST(Route, RefusesWhatIsNotAMoveNamingTheWord) {
    const std::pair<const char*, const char*> cases[] = {
        {"R2 X", "route: word 2 'X': not a move"},
        {"R0", "route: word 1 'R0': not a move"},
        {"push-left 0", "route: word 2 '0': a count of 0 (1..99)"},
        {"U 100", "route: word 2 '100': a count of 100 (1..99)"},
        {"D100", "route: word 1 'D100': not a move"},
        {"wait", "route: word 1 'wait': wait needs an amount"},
        {"wait 5s", "route: word 2 '5s': not a number of milliseconds"},
        {"Right", "route: word 1 'Right': not a move"},
    };
    for (const auto& [route, message] : cases) {
        try {
            levels::RouteToScript(route, levels::RouteSettings{});
            ADD_FAILURE() << route;
        } catch (const levels::RouteError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, std::string(message).size()), message) << route;
        }
    }
    std::ostringstream out, err;
    EXPECT_EQ(levels::RunLevelsTool({"route", "--speed", "fast", "R1"}, out, err), 1);
    EXPECT_EQ(err.str(), "brambulon-levels: --speed 'fast' is not a number from 1 to 1000000\n");
}

}  // namespace
