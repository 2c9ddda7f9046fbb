// The rules at the edges of a level: falls, pushes, rolls, bombs and blasts next to the frame touch the level and
// its frame only, never the cells beyond it (which belong to no level), and the frame stands.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "level/tile_anim.h"
#include "sim/explosions.h"
#include "sim/game_frame.h"
#include "sim/tiny_game.h"

namespace {

using testing_support::TinyGame;

// Written straight into the grid beyond the frame, where no rule may look.
constexpr std::int32_t kBeyond = 999;

TinyGame Make(const std::vector<std::string_view>& rows) {
    switch (rows.size()) {
        case 1: return TinyGame{rows[0]};
        case 2: return TinyGame{rows[0], rows[1]};
        default: return TinyGame{rows[0], rows[1], rows[2]};
    }
}

void MarkBeyondTheFrame(level::tlevel& lv) {
    for (int i = 0; i <= lv.Height + 2; ++i) lv.Grid[static_cast<std::size_t>(i)][lv.Width + 2].Code = kBeyond;
    for (int j = 0; j <= lv.Width + 2; ++j) lv.Grid[lv.Height + 2][static_cast<std::size_t>(j)].Code = kBeyond;
}

// The cells beyond the frame that changed, and the frame cells that are no longer frame.
std::vector<std::string> Trespasses(const level::tlevel& lv) {
    std::vector<std::string> out;
    auto beyond = [&](int i, int j) {
        if (lv.Grid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].Code != kBeyond)
            out.push_back("beyond (" + std::to_string(i) + ", " + std::to_string(j) + ")");
    };
    for (int i = 0; i <= lv.Height + 2; ++i) beyond(i, lv.Width + 2);
    for (int j = 0; j <= lv.Width + 1; ++j) beyond(lv.Height + 2, j);
    for (int i = 0; i <= lv.Height + 1; ++i)
        for (int j = 0; j <= lv.Width + 1; ++j) {
            const bool frame = i == 0 || j == 0 || i == lv.Height + 1 || j == lv.Width + 1;
            const std::int32_t c = lv.Grid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].Code;
            if (frame && (c < level::FrameTopLeft || c > level::FrameBottomRight))
                out.push_back("frame (" + std::to_string(i) + ", " + std::to_string(j) + ")");
        }
    return out;
}

TEST(LevelEdges, NoRuleReachesPastTheFrame) {
    struct Case {
        const char* what;
        std::vector<std::string_view> rows;
        kit::InputState held;  // kButton1: no direction
        bool bomb;             // one bomb carried and Ctrl held
        std::int32_t lives;    // after two seconds
        std::vector<std::string> after;
    };
    using kit::InputState;
    const std::vector<Case> cases = {
        {"a boulder falls into the bottom row's cell the player walks into: the blast is centred on the frame",
         {"O.", ".@"}, InputState::kLeft, false, 2, {"..", ".."}},
        {"the same in the bottom row's last cell", {".O", "@."}, InputState::kRight, false, 2, {"..", ".."}},
        {"an infotron falls into the bottom-right corner the player walks into", {"..*", ".@."}, InputState::kRight,
         false, 2, {"...", "..."}},
        {"a barrel dropped onto the bottom row goes off there", {"K.", "..", ".@"}, InputState::kButton1, false, 2,
         {"..", "..", ".."}},
        {"a bomb laid in the top-left corner", {"@."}, InputState::kButton1, true, 2, {".."}},
        {"a boulder pushed along the bottom row into its last cell", {"...", "@O."}, InputState::kRight, false, 3,
         {"...", ".@O"}},
        {"a crate pushed down into the bottom row", {"@", "C", "."}, InputState::kDown, false, 3, {".", "@", "C"}},
        {"a boulder rolls off a pile standing on the bottom row in the last column", {"...", "..O", "@.*"},
         InputState::kButton1, false, 3, {"...", "...", "@O*"}},
    };
    level::TileAnimTable anim;
    anim.Fill(300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TinyGame t = Make(c.rows);
        MarkBeyondTheFrame(t.Level);
        t.Input.Vulnerable = true;
        t.Hold({c.held});
        if (c.bomb) {
            t.Play.BombsCarried = 1;
            t.Input.CtrlHeld = true;
        }
        for (int frame = 0; frame < 100; ++frame) {
            sim::AdvancePlay(t.G, t.Engine, anim, 20);
            // Held for the first move only, so that the player stays where the case puts him.
            if (frame == 0) t.Hold({});
            t.Input.CtrlHeld = false;
        }
        EXPECT_EQ(Trespasses(t.Level), std::vector<std::string>{});
        EXPECT_EQ(t.Play.Lives, c.lives);
        std::vector<std::string> rows = t.Rows();
        const int r = t.Play.MurphyIntY / 40, q = t.Play.MurphyIntX / 40;
        if (t.Play.Lives == 3) rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(q - 1)] = '@';
        EXPECT_EQ(rows, c.after);
    }
}

}  // namespace
