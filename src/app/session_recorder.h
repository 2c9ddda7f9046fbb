// Writes a played session as an input script that the headless driver replays to the same end state: the
// clock's start (the seed), the saved files the session started from, every window event between two frames
// and every frame's real time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/starting_files.h"
#include "kit/input.h"
#include "kit/keys.h"

namespace app {

class SessionRecorder {
public:
    // start_level: as --level (0: the intro); windowed: the display started as a window.
    SessionRecorder(std::uint64_t seed, std::int32_t start_level, bool windowed, const StartingFiles& files);

    // Every event goes through here before the game sees it. The recorder makes it what the script will give
    // back (the modifiers of a key event are those of the keys held, as the driver works them out) and returns
    // false for an event a script cannot carry (a key without a name): the game must not see that one either,
    // or the replay would part from the session.
    bool Event(kit::WindowEvent& event, const kit::KeyboardState& keyboard_before);
    // One pass of the idle loop after the clock moved by advanced_ms; drawable false when the frame was skipped
    // because the surface could not be drawn on.
    void Frame(std::uint64_t advanced_ms, bool drawable);
    // The window closed by the system menu's way (a scripted `close` or the close event).
    void Close();

    // The script so far, frames included.
    std::string Text();
    // Writes the script whole to `path` (a temporary file renamed into place); throws kit::FileError.
    void Save(const std::string& path);

private:
    void FlushFrames();
    void Line(const std::string& line);

    std::string text_;
    std::uint64_t frame_ms_ = 0;   // the run of equal frames not yet written
    bool frame_drawable_ = true;
    std::uint64_t frame_count_ = 0;
    // The control character that the key-down just written types by itself in a replay, as in a window.
    std::optional<std::uint8_t> typed_by_key_;
};

}  // namespace app
