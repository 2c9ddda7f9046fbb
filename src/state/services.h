// The narrow way side effects leave the rules and screens: sounds, messages, music and screen switches.
// The main window implements it; tests use a recording stand-in.
#pragma once

#include <cstdint>
#include <string_view>

namespace state {

class GameServices {
public:
    virtual ~GameServices() = default;
    // Plays a sound effect by name when sounds are on.
    virtual void PlaySound(std::string_view name) = 0;
    virtual void StopSound(std::string_view name) = 0;
    // Asks for on-screen message n (1..100).
    virtual void ShowMessage(std::int32_t n) = 0;
    // Whether message n has been asked for since the last front-end reset.
    virtual bool MessageShown(std::int32_t n) const = 0;
    // Starts song s (0: a random one); false when the music device failed.
    virtual bool StartMusic(std::int32_t s) = 0;
    virtual void StopMusic() = 0;
    // Takes effect from the next frame.
    virtual void SwitchScreen(std::uint8_t code) = 0;
    // Returns the transient front-end state to its start values and clears the standing messages. The play
    // state is not the front end's: only the rules change it.
    virtual void ResetFrontEnd() = 0;
};

// Side effects that go nowhere, for frames that must change nothing outside the rules: frames run again by the
// rewind and frames timed by the benchmarks. It records nothing, so it allocates nothing.
class SilentServices final : public GameServices {
public:
    void PlaySound(std::string_view) override {}
    void StopSound(std::string_view) override {}
    void ShowMessage(std::int32_t) override {}
    bool MessageShown(std::int32_t) const override { return true; }
    bool StartMusic(std::int32_t) override { return true; }
    void StopMusic() override {}
    void SwitchScreen(std::uint8_t) override {}
    void ResetFrontEnd() override {}
};

}  // namespace state
