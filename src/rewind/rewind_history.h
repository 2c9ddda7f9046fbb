// Rewind: what a level's frames of play leave behind, so that the play can be taken back to any earlier frame of
// the level, as far as its start (or as far as the oldest frame still kept once the store is full).
//
// Every so many frames the whole state is kept as a keyframe, stored as its difference from the keyframe before
// (xor_delta.h); every frame keeps its input (the lag, the direction keys, the held flags, the speed and the
// character). Going back to frame t takes the newest keyframe at or before t, putting the later ones' differences
// to use on the way, and plays the frames after it again from their inputs, with sounds, messages and screen
// switches going nowhere: the rules are deterministic, so the state comes back exactly. Everything is allocated
// at the first level start and reused: recording a frame allocates nothing, and when the store is full the oldest
// keyframe and its frames go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "kit/input.h"
#include "kit/sprite_engine.h"
#include "level/tile_anim.h"
#include "sim/game.h"
#include "sim/murphy.h"
#include "state/input_flags.h"
#include "state/services.h"
#include "state/settings.h"

namespace rewinding {

// What a frame of play reads besides the state: read before the frame runs.
struct FrameInput {
    std::int32_t LagMs = 0;
    std::int32_t Speed = 0;
    std::uint8_t Directions = 0;  // bit d - 1 for each direction d (sim::dirUp .. sim::dirRight) held
    std::uint8_t Character = 0;
    bool SpaceHeld = false, CtrlHeld = false, Vulnerable = true, EscapePressed = false;
};

FrameInput InputOf(const sim::Game& g, std::int32_t lag_ms);

// A frame of play as the game screen runs it when not rewinding: the rules' step (which only animates the tiles
// while paused) and the endings.
void PlayFrame(sim::Game& g, kit::TDXSpriteEngine& engine, const level::TileAnimTable& anim, std::int32_t lag_ms);

class RewindHistory {
public:
    struct Limits {
        std::size_t DeltaBytes = std::size_t{44} << 20;  // the store of keyframe differences
        std::int32_t Frames = 1 << 17;                   // frames' inputs: over 36 minutes at 60 frames a second
        std::int32_t KeyframeEvery = 12;                 // frames
    };

    // The game whose frames are kept: its level, play state and generator, the player's sprite and the engine
    // that moves it. Nothing is allocated until the first Begin.
    RewindHistory(sim::Game& game, sim::TMurphy& sprite, kit::TDXSpriteEngine& engine, Limits limits);
    RewindHistory(sim::Game& game, sim::TMurphy& sprite, kit::TDXSpriteEngine& engine)
        : RewindHistory(game, sprite, engine, Limits{}) {}

    // At level start, once the level has begun: all history goes and the state now is the level's frame 0.
    void Begin();
    // After each frame of play that ran unpaused, with the input read before it.
    void Record(const FrameInput& input);
    // The play state changed other than by a recorded frame (a paused frame, a cheat): the next frame recorded
    // starts from a state the history cannot make again, so it is kept whole.
    void Disturb() { disturbed_ = true; }
    // Takes the play back `frames` frames, or as far as the oldest frame kept; the frames after it are gone.
    // Returns false when there was nothing to go back to.
    bool StepBack(std::int32_t frames);

    // Frames since the level start of the state now, and of the oldest that can still be had again.
    std::int64_t Frame() const { return frame_; }
    std::int64_t OldestFrame() const;
    // Whether the play was taken back since the level started: a level won after it is not a clean win.
    bool RewoundThisLevel() const { return rewound_; }
    // Off: Begin, Record and StepBack do nothing (a run that proves rewind changes nothing while unused).
    bool Enabled = true;

    // The bytes allocated for the history, and of those the ones holding history now.
    std::size_t BytesAllocated() const;
    std::size_t BytesInUse() const;

private:
    struct Keyframe {
        std::int64_t frame = 0;
        std::uint64_t mark = 0;   // the store's end before this keyframe's difference went in
        std::uint64_t begin = 0;  // where its difference starts (after any skip to the store's start)
        std::uint64_t bytes = 0;  // its difference from the keyframe before; none for the oldest
    };

    void Allocate();
    void TakeKeyframe();
    void DropOldestKeyframe();
    std::uint64_t StoreTail() const;
    Keyframe& Key(std::int64_t k) { return keys_[static_cast<std::size_t>(k % key_capacity_)]; }
    const Keyframe& Key(std::int64_t k) const { return keys_[static_cast<std::size_t>(k % key_capacity_)]; }
    FrameInput& Input(std::int64_t frame) { return inputs_[static_cast<std::size_t>(frame % limits_.Frames)]; }
    void Replay(const FrameInput& input);

    sim::Game& game_;
    sim::TMurphy& sprite_;
    kit::TDXSpriteEngine& engine_;
    Limits limits_;
    std::int64_t key_capacity_ = 0;

    std::unique_ptr<std::uint8_t[]> store_;  // keyframe differences, a ring: positions count up for ever
    std::uint64_t store_head_ = 0;
    std::unique_ptr<Keyframe[]> keys_;  // a ring of keyframes, oldest_key_ .. newest_key_
    std::int64_t oldest_key_ = 0, newest_key_ = -1;
    std::unique_ptr<FrameInput[]> inputs_;  // a ring of inputs by frame
    std::unique_ptr<std::uint8_t[]> key_image_;  // the newest keyframe, whole
    std::unique_ptr<std::uint8_t[]> scratch_image_;
    std::unique_ptr<std::uint8_t[]> scratch_delta_;
    std::size_t image_bytes_ = 0;
    std::int64_t frame_ = 0;
    bool disturbed_ = false;
    bool rewound_ = false;
    bool begun_ = false;

    // What a replayed frame runs with instead of the live input, settings and services.
    state::InputFlags replay_input_;
    kit::TDXInput replay_keys_;
    state::Settings replay_settings_;
    level::TileAnimTable replay_anim_;
    std::int32_t replay_anim_speed_ = -1;
    state::SilentServices silent_;
};

}  // namespace rewinding
