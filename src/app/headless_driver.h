// Runs the whole program with no window and no audio device, fed by an input script (one command a line).
#pragma once

#include <cstdint>
#include <string>

#include "app/saves_folder.h"

namespace app {

// How often a script is played in one program, and whether anything is drawn.
struct ScriptRuns {
    // With a start level, the script is played this many times one after the other, each time on that level
    // started afresh as the player screen starts it. Run k starts with the clock kRunSpacingMs x (k - 1) after
    // the script's seed, so each level start draws a seed of its own, the one a program started with `seed` at
    // that time would draw: a failure names it.
    int count = 1;
    // Nothing is drawn (the rules run as ever, drawing only reads them), which makes a frame many times cheaper;
    // `shot` then fails.
    bool blind = false;
    // Off: no level keeps a rewind history, which the rules must never notice.
    bool rewind_history = true;
    // The state is written to standard output as JSON after the last line (`brambulon --replay`).
    bool dump_at_end = false;
};

// Far longer than any script plays, so that every run starts where the clock has not yet been.
constexpr std::uint64_t kRunSpacingMs = 1000000000;

// Returns the program's exit status: 0, or 1 after printing a clear message on standard error (unreadable
// script, unknown command, failed expect or wait-screen, a file that cannot be written).
// start_level K (1 or more) starts level K of the configured set right after start-up, as the player screen
// would: the program switches to the level-start screen with CurrentLevel K. 0 starts on the intro.
// record_path, when not empty, receives the run as a recorded session (see SessionRecorder).
// saves: where the players and settings are kept, program_dir when its path is empty.
// runs: more than one needs a start level, and no recording.
int RunHeadless(const std::string& script_path, const std::string& program_dir, std::int32_t start_level = 0,
                const std::string& record_path = {}, const SavesFolder& saves = {}, const ScriptRuns& runs = {});

}  // namespace app
