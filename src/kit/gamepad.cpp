/*
 * Merges the buttons and the stick of every pad into one bit set, one bit per PadButton, and
 * queues each bit's presses and releases for NextChange. SetButton, SetStick and Remove each
 * change one pad's held bits and then call Publish. Publish compares the joined set with the one
 * it last published, adding new downs and ups to the pending sets. NextChange hands them out one
 * at a time, lowest button first, with a down before an up for the same button.
 */
#include "kit/gamepad.h"

namespace kit {

namespace {

constexpr std::array<std::string_view, kPadButtonCount> kNames = {"up",   "down", "left",  "right", "south",
                                                                  "west", "start", "back", "lb",    "rb",
                                                                  "north"};

std::uint32_t Bit(PadButton b) { return 1U << static_cast<unsigned>(b); }

bool ValidPad(int pad) { return pad >= 0 && pad < PadButtons::kMaxPads; }

}  // namespace

std::string_view PadButtonName(PadButton b) { return kNames[static_cast<std::size_t>(b)]; }

bool PadButtonFromName(std::string_view name, PadButton* b) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            *b = static_cast<PadButton>(i);
            return true;
        }
    }
    return false;
}

void PadButtons::SetButton(int pad, PadButton b, bool down) {
    if (!ValidPad(pad)) return;
    auto& held = buttons_[static_cast<std::size_t>(pad)];
    held = down ? (held | Bit(b)) : (held & ~Bit(b));
    Publish();
}

void PadButtons::SetStick(int pad, int x, int y) {
    if (!ValidPad(pad)) return;
    std::uint32_t lean = 0;
    // The stick counts as a direction only at or beyond kStickDeadZone from the centre. A diagonal
    // sets two bits, and a positive y sets kDown.
    if (x <= -kStickDeadZone) lean |= Bit(PadButton::kLeft);
    if (x >= kStickDeadZone) lean |= Bit(PadButton::kRight);
    if (y <= -kStickDeadZone) lean |= Bit(PadButton::kUp);
    if (y >= kStickDeadZone) lean |= Bit(PadButton::kDown);
    stick_[static_cast<std::size_t>(pad)] = lean;
    Publish();
}

void PadButtons::Remove(int pad) {
    if (!ValidPad(pad)) return;
    buttons_[static_cast<std::size_t>(pad)] = 0;
    stick_[static_cast<std::size_t>(pad)] = 0;
    Publish();
}

// A button held on two pads, or pressed while the stick leans the same way, stays one bit, so
// releasing only one of those sources is no release.
std::uint32_t PadButtons::Joined() const {
    std::uint32_t all = 0;
    for (std::size_t p = 0; p < buttons_.size(); ++p) all |= buttons_[p] | stick_[p];
    return all;
}

void PadButtons::Publish() {
    const std::uint32_t now = Joined();
    // A press and release between two reads are both told, in that order (a quick tap is not lost).
    pending_down_ |= now & ~published_;
    pending_up_ |= published_ & ~now;
    published_ = now;
}

bool PadButtons::NextChange(PadButton* b, bool* down) {
    for (int i = 0; i < kPadButtonCount; ++i) {
        const std::uint32_t bit = 1U << static_cast<unsigned>(i);
        if (pending_down_ & bit) {
            pending_down_ &= ~bit;
            *b = static_cast<PadButton>(i);
            *down = true;
            return true;
        }
        if (pending_up_ & bit) {
            pending_up_ &= ~bit;
            *b = static_cast<PadButton>(i);
            *down = false;
            return true;
        }
    }
    return false;
}

}  // namespace kit
