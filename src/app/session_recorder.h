// Writes a played session as an input script that the headless driver replays to the same end state: the
// clock's start (the seed), the saved files the session started from, every window event between two frames
// and every frame's real time.
//
// The script is written as the session goes, so that a session that crashes, the one most worth keeping, leaves a
// script that replays it up to the crash: each event reaches the file before the game sees it, and each frame
// before it runs, the crashing one included. A run of equal frames stays one line ("frames 40 16"), rewritten in
// place as it grows. A frame costs one system call and no allocation; the file is flushed to the disk only at the
// end, so a crash of the whole system may cost what the system had not yet written.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/starting_files.h"
#include "kit/file_error.h"
#include "kit/growing_file.h"
#include "kit/input.h"
#include "kit/keys.h"

namespace app {

class SessionRecorder {
public:
    // Creates the script at `path` and writes its opening lines (start_level: as --level, 0 for the intro;
    // windowed: the display started as a window). A file that cannot be written throws kit::FileError.
    SessionRecorder(const std::string& path, std::uint64_t seed, std::int32_t start_level, bool windowed,
                    const StartingFiles& files);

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

    // Ends the script and flushes it to the disk. Throws kit::FileError for this or for any earlier write that
    // failed (after which the recording stopped, the session going on).
    void Finish();

private:
    static constexpr std::size_t kRunLineRoom = 64;

    // Event's work: the line of the event, or false.
    bool Take(kit::WindowEvent& event, const kit::KeyboardState& keyboard_before);
    // The run of equal frames as its line reads, in `room`.
    std::string_view RunLine(std::span<char, kRunLineRoom> room) const;
    // Ends the run of frames: its line becomes a whole line.
    void FlushFrames();
    void Line(const std::string& line);
    // Hands the whole lines not yet written and the run of frames still growing to the file.
    void Write();

    kit::GrowingFile file_;
    std::optional<kit::FileError> failure_;
    std::string pending_;          // whole lines not yet written; its room is kept, so frames allocate nothing
    std::uint64_t frame_ms_ = 0;   // the run of equal frames, still growing
    bool frame_drawable_ = true;
    std::uint64_t frame_count_ = 0;
    // The control character that the key-down just written types by itself in a replay, as in a window.
    std::optional<std::uint8_t> typed_by_key_;
};

// Says on standard error that the recording cannot be written; the program then ends with status 1.
void ReportRecordingFailure(const kit::FileError& error);
// Ends the recording when there is one: false, and said, when its script could not be written.
bool FinishRecording(SessionRecorder* recorder);

}  // namespace app
