// Nothing is allocated during play: 10,000 frames of the busy stress level, rebuilt from its saved copy every
// so often, without one heap allocation.
#include <gtest/gtest.h>

#include "../bench/sim_stress_level.h"
#include "support/allocation_counter.h"

namespace {

TEST(Simulation, TenThousandFramesOfABusyLevelAllocateNothing) {
    stress::StressGame game;
    int most_moving = 0, most_explosions = 0, fewest_enemies = 100;
    testing_support::AllocationCounter counter;
    for (int frame = 0; frame < 10000; ++frame) {
        if (frame % stress::kRestoreFrames == 0) game.Restore();
        game.Frame();
        most_moving = std::max(most_moving, game.Play().MovingCount);
        most_explosions = std::max(most_explosions, game.Play().ExplosionCount);
        fewest_enemies = std::min(fewest_enemies, game.Level().EnemyCount);
    }
    EXPECT_EQ(counter.Count(), 0u);
    // The level stayed busy: the list of things in motion full, chains going off, enemies about.
    EXPECT_EQ(most_moving, 100);
    EXPECT_GT(most_explosions, 100);
    EXPECT_GT(fewest_enemies, 50);
}

}  // namespace
