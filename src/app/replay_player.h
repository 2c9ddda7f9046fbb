// Plays a replay in the window: a game of its own, started from the replay's saved files on a virtual clock, fed
// the replay's events and frames in step with real time, drawn on its own surface for the window to show. It has
// no sound and writes nothing, so nothing it does reaches the players, the records or the settings of the game
// that shows it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/script_text.h"
#include "kit/clock.h"
#include "kit/display.h"
#include "kit/surface.h"

namespace app {

class TMainForm;

class ReplayPlayer {
public:
    // program_dir: the data; saves_dir: where the configuration is looked for at start-up (it is not read).
    ReplayPlayer(const std::string& program_dir, const std::string& saves_dir);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // Reads the replay `name` from `text` and starts its game on the replay's level. False with the reason when it
    // is no replay, its game cannot start, or its level has changed since (changed_level is then set).
    bool Open(const std::string& name, std::string_view text, std::string& error, bool& changed_level);
    // Plays what falls due in lag_ms more of real time. False once the replay has ended: after its last frame,
    // the level-end screen it reached stays a little under two seconds, as long as the game shows it.
    bool Advance(std::int32_t lag_ms);
    // The frame drawn last.
    const kit::Surface& Screen() const;

private:
    // Delivers the events up to the next frame line; false at the end of the replay.
    bool NextFrames();
    void Frame(std::int32_t lag_ms, bool drawable);

    kit::VirtualClock clock_;
    kit::HeadlessDisplay display_;
    std::unique_ptr<TMainForm> form_;
    std::vector<Line> lines_;
    std::size_t next_ = 0;
    long long frames_left_ = 0;
    std::int32_t frame_lag_ = 0;
    bool frame_drawable_ = true;
    std::int64_t owed_ms_ = 0;
    bool script_done_ = false;
};

}  // namespace app
