// Keeps the level run being played as a replay: an input script like the ones --record writes, which the headless
// driver (and the records page) play back to the same end. It starts with the clock as the level began, the level,
// the player, the saved files as they stood then, the keys held and the level's fingerprint; then every event and
// frame of the run. It is kept in memory only; the caller decides whether the run is worth a file.
//
// The text keeps its room from one run to the next, and a run of equal frames stays one line, so the frames of a
// level allocate nothing once the first runs have grown it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/starting_files.h"
#include "kit/input.h"

namespace app {

struct RunStart {
    std::uint64_t seed = 0;  // the clock before the frame that started the level
    std::int32_t level = 0;
    std::int32_t player = 0;
    std::uint64_t level_hash = 0;
    const kit::KeyboardState* keyboard = nullptr;  // the keys held as the level began
    bool space_held = false;
    bool ctrl_held = false;
    StartingFiles files;
};

class RunRecorder {
public:
    // Begins a new run (the one before is dropped), during the frame that starts the level: that frame, given to
    // Frame once it has run, is the run's first.
    void Start(const RunStart& start);
    bool Recording() const { return recording_; }
    // While recording: an event before the game sees it, and a frame once it has run.
    void Event(const kit::WindowEvent& e);
    void Frame(std::int32_t lag_ms);
    // Ends the run: the script as it stands (valid until the next Start).
    const std::string& Finish();
    // Ends the run, dropping it.
    void Stop() { recording_ = false; }

private:
    void FlushFrames();
    void Line(const std::string& line);

    bool recording_ = false;
    std::string text_;
    std::int32_t frame_ms_ = 0;
    std::uint64_t frame_count_ = 0;
    std::optional<std::uint8_t> typed_by_key_;
};

}  // namespace app
