// Routes: a level's solution written as moves ("R5 D2 take-left push-right 2 wait 400 bomb"), turned into the
// key presses and frame counts of an input script at a given Speed and frame length.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace levels {

// "route: word N: what is wrong".
class RouteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RouteSettings {
    std::int32_t Speed = 300;  // the game's Speed setting: pixels a second of a walk
    std::int32_t LagMs = 20;   // the length of every frame the script runs
    // The player's cell when the route begins: the frames of a move may depend on where it runs, by the last
    // bit of the sums that carry him.
    std::int32_t StartRow = 1;
    std::int32_t StartCol = 1;
};

// The frames one move of each kind takes when it starts at a cell centre (x or y in world pixels along its way).
std::int32_t WalkFrames(const RouteSettings& s, double from, int cells, int sign);
std::int32_t PushFrames(const RouteSettings& s, double from, int sign, bool horizontal);
std::int32_t TakeFrames(const RouteSettings& s);

// The input-script lines for a route: each command as a comment, then its key presses and frames. Words are
// separated by blanks; '#' starts a comment to the end of the line. Throws RouteError naming the word.
std::string RouteToScript(std::string_view route, const RouteSettings& settings);

}  // namespace levels
