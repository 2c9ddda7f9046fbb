#include "render/play_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "level/viewport.h"
#include "sim/tile_animation.h"
#include "support/allocation_counter.h"
#include "support/picture_fixture.h"

namespace {

using testing_support::FixtureItem;
using testing_support::FixturePixel;

// The game's pictures: named items first, then numbered ones exactly where the status panel expects them.
// Digits are 10 x 18 with pattern colours telling the digit apart by item.
std::vector<FixtureItem> GameItems() {
    std::vector<FixtureItem> items(41, FixtureItem{"spare", 4, 4, 1, false});
    items[0] = {"fondlm", 160, 160};
    items[1] = {"explozie", 120, 120, 11};
    items[2] = {"status", 640, 79};
    items[3] = {"pause", 124, 48};
    items[4] = {"mesajfond", 500, 22};
    items[5] = {"youmadeit", 228, 134};
    items[6] = {"killed", 228, 134};
    items[7] = {"aborted", 228, 134};
    items[24] = {"time", 30, 22};
    items[25] = {"infotron", 34, 22};
    items[26] = {"life", 18, 18};
    items[28] = {"bomb", 32, 32};
    for (int d = 0; d <= 9; ++d) items[static_cast<std::size_t>(29 + d)] = {"digit", 10, 18};
    items[39] = {"separator", 10, 18};
    items[40] = {"colon", 6, 18};
    items.push_back({"player", 20, 20});  // item 41
    return items;
}

// Tile set: item k is code k; every code animated by the table has enough patterns, plus item 11 (Occupied)
// transparent-free here so that it shows where drawn.
std::vector<FixtureItem> TileItems() {
    std::vector<FixtureItem> items(82, FixtureItem{"tile", 40, 40, 1, false});
    items[0] = {"backdrop", 640, 480};
    for (int c = 49; c <= 52; ++c) items[static_cast<std::size_t>(c)].patterns = 4;
    for (int c = 70; c <= 81; ++c) items[static_cast<std::size_t>(c)].patterns = 20;
    return items;
}

class PlayFieldTest : public ::testing::Test {
protected:
    // The lists take a while to make under the sanitizers, and drawing never changes them: made once.
    static void SetUpTestSuite() {
        testing_support::LoadFixtureList(perslist, GameItems());
        testing_support::LoadFixtureList(patratele, TileItems());
        pictures = render::ResolveGamePictures(perslist);
    }
    void SetUp() override { anim.Fill(300); }

    // A level W x H of Empty cells inside its frame, player at the cell (row, col).
    void MakeLevel(int w, int h, int row = 1, int col = 1) {
        lv->Width = w;
        lv->Height = h;
        for (int i = 0; i <= h + 1; ++i)
            for (int j = 0; j <= w + 1; ++j) {
                lv->CellAt(i, j) = level::LevelCell{};
                const bool frame = i == 0 || j == 0 || i == h + 1 || j == w + 1;
                lv->CellAt(i, j).Code = frame ? level::FrameHorizontal : level::Empty;
            }
        play.MurphyIntX = 40 * col + 20;
        play.MurphyIntY = 40 * row + 20;
        sprites.EX = level::ViewportX(w, static_cast<double>(play.MurphyIntX));
        sprites.EY = level::ViewportY(h, static_cast<double>(play.MurphyIntY));
    }

    // As in the game's frame: the tile animations advance, then the field is drawn.
    void Draw(std::int32_t ms = 20) {
        sim::AnimateTiles(*lv, anim, ms);
        render::DrawPlayField(screen, render::PlayField{*lv, play, patratele, perslist, pictures, sprites});
    }

    // The digits drawn along a row from x, read back by their colours: item 29 + d is digit d, 39 "/", 40 ":".
    std::string ReadDigits(int x, int y, int count) {
        std::string out;
        for (int k = 0; k < count && x < 640; ++k) {
            char c = '?';
            int width = 0;
            for (int item = 29; item <= 40; ++item)
                if (screen.At(x + 1, y + 1) == FixturePixel(item, 0)) {
                    c = item == 39 ? '/' : item == 40 ? ':' : static_cast<char>('0' + item - 29);
                    width = item == 40 ? 6 : 10;
                }
            out += c;
            if (!width) break;
            x += width;
        }
        return out;
    }

    static inline assets::PictureList perslist, patratele;
    static inline render::GamePictures pictures;
    level::TileAnimTable anim;
    std::unique_ptr<level::tlevel> lv = std::make_unique<level::tlevel>();
    sim::PlayState play;
    kit::TDXSpriteEngine sprites;
    kit::Surface screen{640, 480};
};

TEST_F(PlayFieldTest, CountersShowTheirDigits) {
    MakeLevel(14, 10);
    struct Case {
        int taken, needed, bombs;
        double play_time_ms;
        std::string infotrons, bomb_digits, time;
    };
    const Case cases[] = {
        {100, 99, 123, 3723000, "100/99", "23", "62:03"},
        {5, 0, 5, 6030000, "05/00", "05", "00:30"},
        {7, 120, 0, 59999, "07/120", "00", "00:59"},
    };
    for (const Case& c : cases) {
        play.InfotronsTaken = c.taken;
        play.InfotronsNeeded = c.needed;
        play.BombsCarried = c.bombs;
        play.PlayTime = c.play_time_ms;
        Draw();
        EXPECT_EQ(ReadDigits(540, 419, static_cast<int>(c.infotrons.size())), c.infotrons);
        EXPECT_EQ(ReadDigits(55, 441, 2), c.bomb_digits);
        // The colon stands 2 pixels higher than the digits; read each part on its own row.
        EXPECT_EQ(ReadDigits(540, 449, 2), c.time.substr(0, 2));
        EXPECT_EQ(screen.At(561, 448), FixturePixel(40, 0));
        EXPECT_EQ(ReadDigits(566, 449, 2), c.time.substr(3, 2));
    }
}

TEST_F(PlayFieldTest, LivesAreRepeatedByTheirWidthPlusFive) {
    MakeLevel(14, 10);
    // A count far beyond the row fills it to the screen's right edge: 21 icons from x 175 in steps of 23.
    for (int lives : {0, 3, 6, 1000000}) {
        play.Lives = lives;
        Draw();
        int shown = 0;
        for (int k = 0; 175 + k * 23 + 1 < 640; ++k) shown += screen.At(175 + k * 23 + 1, 455) == FixturePixel(26, 0);
        EXPECT_EQ(shown, std::min(lives, 21)) << lives;
    }
}

TEST_F(PlayFieldTest, ViewportStopsAtTheLevelsEdges) {
    struct Case {
        int size;
        double player;
        double x, y;
    };
    const Case cases[] = {
        {13, 500, 20, 1e9},  {14, 500, 0, 1e9},  {15, 280, 0, 1e9},   {15, 281, -1, 1e9},
        {15, 320, -40, 1e9}, {15, 400, -40, 1e9}, {9, 100, 1e9, 20},  {10, 100, 1e9, 0},
        {11, 200, 1e9, 0},   {11, 250, 1e9, -50}, {11, 280, 1e9, -80}, {99, 3900, -3400, -3600},
    };
    for (const Case& c : cases) {
        if (c.x < 1e9) {
            EXPECT_EQ(level::ViewportX(c.size, c.player), c.x) << c.size << " " << c.player;
        }
        if (c.y < 1e9) {
            EXPECT_EQ(level::ViewportY(c.size, c.player), c.y) << c.size << " " << c.player;
        }
    }
}

TEST_F(PlayFieldTest, SmallLevelIsCentredWithFillersAround) {
    MakeLevel(13, 9, 5, 7);
    lv->CellAt(1, 1).Code = level::Boulder;
    Draw();
    // The framed field spans x 20..619, y 20..459; the cell (1, 1) lands at (60, 60).
    EXPECT_EQ(screen.At(61, 61), FixturePixel(level::Boulder, 0));
    EXPECT_EQ(screen.At(21, 21), FixturePixel(level::FrameHorizontal, 0));
    // Fillers: left of the frame, above it.
    EXPECT_EQ(screen.At(5, 100), FixturePixel(0, 0));
    EXPECT_EQ(screen.At(300, 5), FixturePixel(0, 0));
}

TEST_F(PlayFieldTest, LayersDecideWhatIsDrawnAndFrameCellsOnlyInTheFirstPass) {
    MakeLevel(14, 10);
    lv->CellAt(0, 3).Layer = level::LayerMiddle;  // a frame cell marked for the middle layer: never drawn
    lv->CellAt(2, 2).Code = level::Boulder;
    lv->CellAt(2, 2).Layer = 7;  // no layer: neither drawn nor animated
    lv->CellAt(3, 3).Code = level::PortRight;
    lv->CellAt(3, 3).Layer = 7;
    lv->CellAt(3, 3).Phase = 1.5;
    // Values a level file or tile set may hold draw nothing rather than overflow.
    lv->CellAt(4, 4).PatternBase = 2147483647;
    lv->CellAt(4, 5).ShiftX = -2147483647 - 1;
    lv->CellAt(4, 6).Phase = 1e300;
    Draw();
    EXPECT_EQ(screen.At(121, 1), FixturePixel(0, 0));  // backdrop shows through
    EXPECT_EQ(screen.At(81, 81), FixturePixel(0, 0));
    EXPECT_EQ(lv->CellAt(3, 3).Phase, 1.5);
}

TEST_F(PlayFieldTest, AnimationWrapsAndAPhaseAtTheFrameCountIsNotDrawn) {
    MakeLevel(14, 10);
    level::LevelCell& port = lv->CellAt(2, 2);
    port.Code = level::PortRight;  // 4 frames at 10 per second
    port.Phase = 3.9;
    Draw(10);  // 3.9 + 0.1 = 4.0: not above 4, so it stays, and pattern 4 of 4 draws nothing
    EXPECT_DOUBLE_EQ(port.Phase, 4.0);
    EXPECT_EQ(screen.At(81, 81), FixturePixel(0, 0));
    Draw(100);  // 5.0 > 4: back to 1
    EXPECT_DOUBLE_EQ(port.Phase, 1.0);
    EXPECT_EQ(screen.At(81, 81), FixturePixel(level::PortRight, 1));
    port.Phase = 50;  // far beyond: comes down by one cycle a frame
    Draw(0);
    EXPECT_DOUBLE_EQ(port.Phase, 46);
}

TEST_F(PlayFieldTest, EatingCircuitBecomesEmptyWhenItsAnimationEndsEvenWhilePaused) {
    MakeLevel(14, 10);
    play.Paused = true;
    level::LevelCell& eaten = lv->CellAt(4, 4);
    eaten.Code = level::EatingCircuitB + 1;
    eaten.Phase = 19.5;
    Draw(5);  // 150 frames per second: +0.75
    EXPECT_EQ(eaten.Code, level::Empty);
    EXPECT_EQ(eaten.Phase, 0);
    EXPECT_EQ(screen.At(259, 217), FixturePixel(3, 0));  // the pause label
}

TEST_F(PlayFieldTest, ThingsInMotionAreCoveredByTheCellsAboveThem) {
    MakeLevel(14, 10);
    play.MovingCount = 1;
    play.MovingObjects[1].Picture = level::Boulder;
    play.MovingObjects[1].X = 80;
    play.MovingObjects[1].Y = 80;
    play.ExplosionCount = 1;
    play.Explosions[1] = sim::Explosion{40 * 5, 40 * 5, 6, 6, 2.7};
    lv->CellAt(2, 2).Code = level::Occupied;
    lv->CellAt(2, 2).Layer = level::LayerAbove;
    Draw();
    EXPECT_EQ(screen.At(81, 81), FixturePixel(level::Occupied, 0));
    EXPECT_EQ(screen.At(201, 201), FixturePixel(1, 2));  // explosion pattern trunc(2.7)
}

TEST_F(PlayFieldTest, ALargeLevelScrolledToTheMiddleDrawsWithoutAllocating) {
    MakeLevel(99, 99, 50, 50);
    for (int i = 1; i <= 99; ++i)
        for (int j = 1; j <= 99; ++j) lv->CellAt(i, j).Code = (i * 7 + j) % 82;
    play.ExplosionCount = 1;
    play.Explosions[1] = sim::Explosion{40 * 44, 40 * 44, 45, 45, 1};
    play.Lives = 6;
    Draw();  // a first frame may settle what it will
    testing_support::AllocationCounter counter;
    for (int frame = 0; frame < 3; ++frame) Draw(17);
    EXPECT_EQ(counter.Count(), 0u);
    // The player's cell (50, 50) stands at screen (260, 180): the view keeps him at x 280, y 200.
    EXPECT_EQ(screen.At(261, 181), FixturePixel(lv->CellAt(50, 50).Code, static_cast<int>(lv->CellAt(50, 50).Phase)));
}

}  // namespace

namespace {

// The level sheet's picture: a level wider and taller than the screen, all of it, with no viewport or panel.
TEST_F(PlayFieldTest, WholeLevelShowsEveryCellTheEnemiesAndThePlayerBetweenTheLayers) {
    MakeLevel(20, 14);
    lv->StartX = 40 * 18 + 20;  // row 13, column 18
    lv->StartY = 40 * 13 + 20;
    lv->CellAt(14, 20).Code = level::Boulder;  // the last cell
    lv->CellAt(13, 18).Code = level::Exit;     // under the player, in the middle layer
    lv->CellAt(13, 18).Layer = level::LayerMiddle;
    lv->CellAt(2, 3).Code = level::Occupied;
    lv->CellAt(2, 3).Layer = 7;  // not drawn, so that the enemy beneath shows
    lv->EnemyCount = 1;
    lv->Enemies[1].Picture = level::EnemyStartB;
    lv->Enemies[1].X = 40 * 3;
    lv->Enemies[1].Y = 40 * 2;
    lv->CellAt(1, 1).Code = level::Infotron;  // above the player drawn in the first cell: it covers him
    lv->CellAt(1, 1).Layer = level::LayerAbove;
    const kit::Surface whole = render::DrawWholeLevel(*lv, patratele, perslist, 41);
    ASSERT_EQ(whole.Width(), 40 * 22);
    ASSERT_EQ(whole.Height(), 40 * 16);
    EXPECT_EQ(whole.At(40 * 21 + 1, 40 * 15 + 1), FixturePixel(level::FrameHorizontal, 0));
    EXPECT_EQ(whole.At(40 * 20 + 1, 40 * 14 + 1), FixturePixel(level::Boulder, 0));
    EXPECT_EQ(whole.At(40 * 5 + 1, 40 * 5 + 1), FixturePixel(level::Empty, 0));
    EXPECT_EQ(whole.At(40 * 3 + 1, 40 * 2 + 1), FixturePixel(level::EnemyStartB, 0));
    // Item 41 is a 20 x 20 player picture: centred on his start, over the exit beneath him.
    EXPECT_EQ(whole.At(40 * 18 + 20, 40 * 13 + 20), FixturePixel(41, 0));
    EXPECT_EQ(whole.At(40 * 18 + 1, 40 * 13 + 1), FixturePixel(level::Exit, 0));
    const kit::Surface covered = [&] {
        lv->StartX = lv->StartY = 60;
        return render::DrawWholeLevel(*lv, patratele, perslist, 41);
    }();
    EXPECT_EQ(covered.At(60, 60), FixturePixel(level::Infotron, 0));
}

}  // namespace
