// Game controllers as the game sees them: a few named buttons, each down or up, whatever pad or part of a pad
// holds it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kit {

// The d-pad and the left stick both give the four directions; south is the bottom face button (A on most pads),
// west the left one (X), north the top one (Y).
enum class PadButton : std::uint8_t { kUp, kDown, kLeft, kRight, kSouth, kWest, kStart, kBack, kLeftShoulder,
                                      kRightShoulder, kNorth, kCount };

constexpr int kPadButtonCount = static_cast<int>(PadButton::kCount);

// Script names: up, down, left, right, south, west, start, back, lb, rb, north.
std::string_view PadButtonName(PadButton b);
// False for a name that is none of those.
bool PadButtonFromName(std::string_view name, PadButton* b);

// How far the left stick must lean (out of 32767) before it counts as a direction: worn sticks rest a little
// off centre.
constexpr int kStickDeadZone = 12000;

// Joins every source of every pad into one state per button: a button is down while any pad holds it by any
// means (its own button, the d-pad, the stick). Changes come back as events only when the joined state changes,
// so two pads, or the d-pad and the stick together, never release a direction the other still holds.
class PadButtons {
public:
    static constexpr int kMaxPads = 8;

    // A source of a pad (slot 0 .. kMaxPads-1) goes down or up.
    void SetButton(int pad, PadButton b, bool down);
    // The left stick of a pad moved: x and y in -32768 .. 32767, y growing downwards.
    void SetStick(int pad, int x, int y);
    // A pad went away: whatever it held is let go.
    void Remove(int pad);

    // The next change of the joined state, if any: the button and whether it went down. Read them all after
    // each call above, so that a release and a new press of one button are never told out of order.
    bool NextChange(PadButton* b, bool* down);

private:
    std::uint32_t Joined() const;
    void Publish();

    std::array<std::uint32_t, kMaxPads> buttons_{};  // per pad: buttons and d-pad
    std::array<std::uint32_t, kMaxPads> stick_{};    // per pad: the directions its stick leans
    std::uint32_t published_ = 0;                    // the joined state the events have told so far
    std::uint32_t pending_down_ = 0, pending_up_ = 0;
};

}  // namespace kit
