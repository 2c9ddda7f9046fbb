/*
 * Keeps rewind history for a level: every frame's input, plus keyframes whose differences sit in a
 * ring-shaped byte store. key_image_ always holds the newest keyframe's state. Each stored
 * difference turns that state back into the previous keyframe's. StepBack undoes differences down
 * to the last keyframe at or before the target, restores it into the game, and replays the
 * recorded inputs forward. Record and StepBack do nothing until Begin has run, and the first Begin
 * allocates.
 */
#include "rewind/rewind_history.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <utility>

#include "rewind/frame_image.h"
#include "rewind/xor_delta.h"
#include "sim/game_frame.h"

namespace rewinding {

namespace {

// Bit d of FrameInput::Directions stands for entry d. InputOf and Replay both rely on this order.
constexpr kit::InputState kDirectionStates[] = {kit::InputState::kUp, kit::InputState::kDown,
                                                kit::InputState::kLeft, kit::InputState::kRight};

}  // namespace

FrameInput InputOf(const sim::Game& g, std::int32_t lag_ms) {
    FrameInput in;
    in.LagMs = lag_ms;
    in.Speed = g.Settings.Speed;
    in.Character = g.Settings.Character;
    // For example, Up and Right held give bits 0 and 3, so Directions is 9.
    for (unsigned d = 0; d < 4; ++d)
        if (g.DXInput.Has(kDirectionStates[d])) in.Directions = static_cast<std::uint8_t>(in.Directions | 1U << d);
    in.SpaceHeld = g.Input.SpaceHeld;
    in.CtrlHeld = g.Input.CtrlHeld;
    in.Vulnerable = g.Input.Vulnerable;
    in.EscapePressed = g.Input.EscapePressed;
    return in;
}

// Replay calls this too, so a replayed frame runs the same two steps as a live one.
void PlayFrame(sim::Game& g, kit::TDXSpriteEngine& engine, const level::TileAnimTable& anim, std::int32_t lag_ms) {
    sim::AdvancePlay(g, engine, anim, lag_ms);
    sim::WatchEndings(g, lag_ms);
}

RewindHistory::RewindHistory(sim::Game& game, sim::TMurphy& sprite, kit::TDXSpriteEngine& engine, Limits limits)
    : game_(game), sprite_(sprite), engine_(engine), limits_(limits) {
    limits_.KeyframeEvery = std::max(limits_.KeyframeEvery, 1);
    // Frames must exceed KeyframeEvery, so a whole interval between keyframes fits in the history.
    limits_.Frames = std::max(limits_.Frames, limits_.KeyframeEvery + 1);
    // Every frame might be a keyframe; the store holds at least two of the largest differences.
    key_capacity_ = limits_.Frames;
    // After drops, only the newest difference stays. A new one can skip at most one shorter gap at
    // the store's end, so twice the largest difference always fits.
    limits_.DeltaBytes = std::max(limits_.DeltaBytes, 2 * MaxDeltaBytes(kMaxImageBytes));
}

void RewindHistory::Allocate() {
    // Left uninitialised: the store's pages cost nothing until history is written to them.
    store_.reset(new std::uint8_t[limits_.DeltaBytes]);
    keys_ = std::make_unique<Keyframe[]>(static_cast<std::size_t>(key_capacity_));
    inputs_ = std::make_unique<FrameInput[]>(static_cast<std::size_t>(limits_.Frames));
    key_image_ = std::make_unique<std::uint8_t[]>(kMaxImageBytes);
    scratch_image_ = std::make_unique<std::uint8_t[]>(kMaxImageBytes);
    scratch_delta_.reset(new std::uint8_t[MaxDeltaBytes(kMaxImageBytes)]);
}

void RewindHistory::Begin() {
    if (!Enabled) return;
    if (!store_) Allocate();
    // The image size follows the current level's height.
    image_bytes_ = ImageBytes(game_.Level);
    CaptureImage(game_, sprite_, engine_, key_image_.get());
    store_head_ = 0;
    oldest_key_ = newest_key_ = 0;
    // Keyframe 0 is the base image and has no difference.
    Key(0) = Keyframe{};
    frame_ = 0;
    disturbed_ = false;
    rewound_ = false;
    begun_ = true;
}

std::int64_t RewindHistory::OldestFrame() const { return begun_ ? Key(oldest_key_).frame : frame_; }

// The mark is where the next keyframe's write started, so any skipped end gap counts as used.
std::uint64_t RewindHistory::StoreTail() const {
    // The oldest keyframe's own difference leads to nothing kept, so the store begins with the next one's.
    return oldest_key_ < newest_key_ ? Key(oldest_key_ + 1).mark : store_head_;
}

void RewindHistory::DropOldestKeyframe() {
    assert(oldest_key_ < newest_key_);
    ++oldest_key_;
    // Zero bytes marks its difference as dropped. StepBack never reaches it, because targets stop
    // at the oldest keyframe.
    Key(oldest_key_).bytes = 0;
}

void RewindHistory::Record(const FrameInput& input) {
    if (!Enabled || !begun_) return;
    ++frame_;
    // Input(f) holds the input that carried frame f-1 to frame f.
    Input(frame_) = input;
    if (disturbed_ || frame_ - Key(newest_key_).frame >= limits_.KeyframeEvery) TakeKeyframe();
    // The inputs kept reach back to the oldest keyframe.
    while (frame_ - Key(oldest_key_).frame >= limits_.Frames) DropOldestKeyframe();
}

// The new difference, applied to the new image, gives the old keyframe.
void RewindHistory::TakeKeyframe() {
    disturbed_ = false;
    CaptureImage(game_, sprite_, engine_, scratch_image_.get());
    const std::size_t bytes = EncodeDelta(scratch_image_.get(), key_image_.get(), image_bytes_, scratch_delta_.get());
    // Frees a keyframe slot when all are in use.
    if (newest_key_ - oldest_key_ + 1 == key_capacity_) DropOldestKeyframe();
    const std::uint64_t cap = limits_.DeltaBytes;
    const std::uint64_t mark = store_head_;
    std::uint64_t begin = 0;
    for (;;) {
        const std::uint64_t at = mark % cap;
        // For example, with cap 100, mark 90 and 20 bytes, at is 90. The write would cross the
        // end, so begin is 100 and the head becomes 120. The tail must then be at least 20, or old
        // keyframes are dropped.
        begin = at + bytes > cap ? mark + (cap - at) : mark;  // a difference never wraps round the store's end
        if (begin + bytes - StoreTail() <= cap) break;
        DropOldestKeyframe();
    }
    std::memcpy(store_.get() + begin % cap, scratch_delta_.get(), bytes);
    store_head_ = begin + bytes;
    ++newest_key_;
    Key(newest_key_) = Keyframe{frame_, mark, begin, bytes};
    // The captured image becomes the keyframe image, and the old buffer is reused as scratch.
    std::swap(key_image_, scratch_image_);
}

bool RewindHistory::StepBack(std::int32_t frames) {
    if (!Enabled || !begun_ || frames <= 0) return false;
    // For example, with frame_ 50, frames 30 and the oldest frame 40, the target is 40.
    const std::int64_t target = std::max(frame_ - frames, OldestFrame());
    if (target >= frame_) return false;
    // Back through the keyframes after the target: each difference turns the newest keyframe into the one before.
    while (Key(newest_key_).frame > target) {
        const Keyframe& k = Key(newest_key_);
        ApplyDelta(key_image_.get(), image_bytes_, store_.get() + k.begin % limits_.DeltaBytes, k.bytes);
        // Rewinding the head to the mark frees both this difference and any gap skipped before it.
        store_head_ = k.mark;
        --newest_key_;
    }
    RestoreImage(game_, sprite_, engine_, key_image_.get());
    for (std::int64_t f = Key(newest_key_).frame + 1; f <= target; ++f) Replay(Input(f));
    frame_ = target;
    disturbed_ = false;
    rewound_ = true;
    return true;
}

void RewindHistory::Replay(const FrameInput& in) {
    replay_input_.SpaceHeld = in.SpaceHeld;
    replay_input_.CtrlHeld = in.CtrlHeld;
    replay_input_.Vulnerable = in.Vulnerable;
    replay_input_.EscapePressed = in.EscapePressed;
    replay_keys_.Clear();
    for (unsigned d = 0; d < 4; ++d)
        if (in.Directions & (1U << d)) replay_keys_.Add(kDirectionStates[d]);
    replay_settings_.Speed = in.Speed;
    replay_settings_.Character = in.Character;
    // The table is only refilled when the recorded speed changes.
    if (replay_anim_speed_ != in.Speed) {
        replay_anim_.Fill(in.Speed);
        replay_anim_speed_ = in.Speed;
    }
    // This uses the live level, play state and generator, with the recorded input, keys and
    // settings and the silent services.
    sim::Game g{game_.Level, game_.Play, replay_input_, replay_keys_, replay_settings_, game_.Random, silent_};
    sim::Game* const live = sprite_.Rules;
    // The sprite's rules point at the local game only during this frame. They must be reset before
    // g goes out of scope.
    sprite_.Rules = &g;
    PlayFrame(g, engine_, replay_anim_, in.LagMs);
    sprite_.Rules = live;
}

std::size_t RewindHistory::BytesAllocated() const {
    if (!store_) return 0;
    // Matches the sizes Allocate reserves.
    return limits_.DeltaBytes + sizeof(Keyframe) * static_cast<std::size_t>(key_capacity_) +
           sizeof(FrameInput) * static_cast<std::size_t>(limits_.Frames) + 2 * kMaxImageBytes +
           MaxDeltaBytes(kMaxImageBytes);
}

std::size_t RewindHistory::BytesInUse() const {
    if (!begun_) return 0;
    // Counts the stored differences, the kept keyframes and inputs, and one image.
    return static_cast<std::size_t>(store_head_ - StoreTail()) +
           sizeof(Keyframe) * static_cast<std::size_t>(newest_key_ - oldest_key_ + 1) +
           sizeof(FrameInput) * static_cast<std::size_t>(frame_ - OldestFrame()) + image_bytes_;
}

}  // namespace rewinding
