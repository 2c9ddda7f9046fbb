// Rewind gives back exactly the frames that were played: a long random session with rewinds, checked frame by
// frame against a run that never rewound; a history that outgrows its store; nothing allocated while it records.
#include "rewind/rewind_history.h"

#include <gtest/gtest.h>

#include <vector>

#include "../bench/sim_stress_level.h"
#include "app/form_fixture.h"
#include "sim/play_commands.h"
#include "sim/play_hash.h"
#include "support/allocation_counter.h"

namespace {

using rewinding::FrameInput;

// The busiest level of the standard set: four enemies, fifteen boulders, two explosives among 45 infotrons.
constexpr std::int32_t kBusiestLevel = 12;

std::uint64_t Hash(const app::TMainForm& f) { return sim::HashPlay(f.Rules, f.PlayerSprite, f.DXSpriteEngine); }

// A frame of the session: its input, whether the game was paused for it, and the state after it.
struct Played {
    FrameInput input;
    bool paused = false;
    std::uint64_t hash = 0;
};

void Apply(app::TMainForm& f, const FrameInput& in) {
    f.DXInput.Clear();
    const kit::InputState states[] = {kit::InputState::kUp, kit::InputState::kDown, kit::InputState::kLeft,
                                      kit::InputState::kRight};
    for (unsigned d = 0; d < 4; ++d)
        if (in.Directions & (1U << d)) f.DXInput.Add(states[d]);
    f.Input.SpaceHeld = in.SpaceHeld;
    f.Input.CtrlHeld = in.CtrlHeld;
    if (f.Settings.Speed != in.Speed) f.SetSpeed(in.Speed);
}

void PlayOne(app::TMainForm& f, const Played& frame) {
    Apply(f, frame.input);
    if (frame.paused) sim::TogglePause(f.Play);
    rewinding::PlayFrame(f.Rules, f.DXSpriteEngine, f.TileAnim, frame.input.LagMs);
    if (frame.paused) sim::TogglePause(f.Play);
}

TEST(Rewind, RandomSessionWithRewindsMatchesARunThatNeverRewound) {
    testing_support::FormFixture fixture;
    app::TMainForm& f = *fixture.form;
    f.loadlevel(kBusiestLevel);
    const std::uint64_t start_hash = Hash(f);
    const std::int32_t start_speed = f.Settings.Speed;
    kit::Random chance(2026);
    // What survives of the session: the frames played and not rewound, in order; the recorded ones (unpaused)
    // by frame number.
    std::vector<Played> kept;
    std::vector<std::size_t> kept_of_frame{0};  // frame n is kept[kept_of_frame[n] - 1]; frame 0 the start
    FrameInput held;
    held.Speed = f.Settings.Speed;
    int rewinds = 0, deaths_undone = 0, blasts_undone = 0;
    for (int step = 0; step < 5000; ++step) {
        if (chance.Below(120) == 0 && f.Rewind.Frame() > 0) {
            // Held for a random while: two frames back per drawn frame, each landing on the very frame played.
            const int drawn = 1 + chance.Below(150);
            const std::int32_t lives = f.Play.Lives, explosions = f.Play.ExplosionCount;
            for (int k = 0; k < drawn && f.Rewind.StepBack(2); ++k) {
                const auto n = static_cast<std::size_t>(f.Rewind.Frame());
                const std::uint64_t want = n == 0 ? start_hash : kept[kept_of_frame[n] - 1].hash;
                ASSERT_EQ(Hash(f), want) << "rewound to frame " << n << " at step " << step;
            }
            ++rewinds;
            if (f.Play.Lives > lives) ++deaths_undone;
            if (explosions > 0 && f.Play.ExplosionCount == 0) ++blasts_undone;
            kept_of_frame.resize(static_cast<std::size_t>(f.Rewind.Frame()) + 1);
            kept.resize(kept_of_frame.back());
            continue;
        }
        // A player's input: a direction held for a while, now and then a bomb or a take without moving, a change
        // of speed or a short pause; frames of 10 to 40 ms.
        if (chance.Below(8) == 0)
            held.Directions = static_cast<std::uint8_t>(chance.Below(5) == 0 ? 0 : 1U << chance.Below(4));
        held.CtrlHeld = chance.Below(40) == 0;
        held.SpaceHeld = chance.Below(20) == 0;
        if (chance.Below(400) == 0) held.Speed = 200 + 50 * chance.Below(5);
        held.LagMs = 10 + chance.Below(31);
        Played frame{held, chance.Below(100) == 0, 0};
        Apply(f, frame.input);
        frame.input = rewinding::InputOf(f.Rules, held.LagMs);
        PlayOne(f, frame);
        if (frame.paused) f.Rewind.Disturb();
        else f.Rewind.Record(frame.input);
        frame.hash = Hash(f);
        kept.push_back(frame);
        if (!frame.paused) kept_of_frame.push_back(kept.size());
    }
    EXPECT_GT(rewinds, 20);
    EXPECT_GT(deaths_undone + blasts_undone, 0) << "the session never rewound past a death or a blast";

    // The same level from the same seed, fed what survived, never rewinding.
    f.Rewind.Enabled = false;
    f.SetSpeed(start_speed);
    f.loadlevel(kBusiestLevel);
    ASSERT_EQ(Hash(f), start_hash);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        PlayOne(f, kept[i]);
        ASSERT_EQ(Hash(f), kept[i].hash) << "frame " << i + 1 << " of " << kept.size() << " kept";
    }
}

// Rewinding a stress level that runs the store over: the oldest frames go, the rest come back exactly, and
// neither recording nor rewinding allocates.
TEST(Rewind, AFullStoreForgetsTheOldestFramesAndAllocatesNothing) {
    stress::StressGame game;
    rewinding::RewindHistory::Limits limits;
    limits.DeltaBytes = 0;  // the least it takes: two of the largest differences
    limits.Frames = 400;
    rewinding::RewindHistory history(game.G, game.Sprite, game.Engine, limits);
    history.Begin();
    std::vector<std::uint64_t> hashes{sim::HashPlay(game.G, game.Sprite, game.Engine)};
    hashes.reserve(2000);
    testing_support::AllocationCounter counter;
    for (int frame = 1; frame <= 1500; ++frame) {
        game.Frame();
        history.Record(rewinding::InputOf(game.G, stress::kFrameMs));
        hashes.push_back(sim::HashPlay(game.G, game.Sprite, game.Engine));
    }
    EXPECT_GT(history.OldestFrame(), 1100);
    EXPECT_LE(history.BytesInUse(), history.BytesAllocated());
    for (int k = 0; k < 10; ++k) {
        ASSERT_TRUE(history.StepBack(3));
        ASSERT_EQ(sim::HashPlay(game.G, game.Sprite, game.Engine), hashes[static_cast<std::size_t>(history.Frame())]);
    }
    ASSERT_TRUE(history.StepBack(100000));
    EXPECT_EQ(history.Frame(), history.OldestFrame());
    EXPECT_EQ(sim::HashPlay(game.G, game.Sprite, game.Engine), hashes[static_cast<std::size_t>(history.Frame())]);
    EXPECT_FALSE(history.StepBack(1));
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_TRUE(history.RewoundThisLevel());
    history.Begin();
    EXPECT_FALSE(history.RewoundThisLevel());
}

}  // namespace
