/*
 * Keeps a script file in step with a live session. The constructor writes the opening lines, Event
 * turns each window event into a line, and Frame adds each frame to a run of equal ones. Whole
 * lines gather in pending_, while the run still growing lives in frame_count_, frame_ms_ and
 * frame_drawable_. Write hands both to the file and then empties pending_. FlushFrames turns the
 * run into a whole line whenever another line must follow it. The first write failure is kept in
 * failure_, stops every later write, and is thrown only by Finish.
 */
#include "app/session_recorder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <span>

#include "app/script_events.h"
#include "kit/base64.h"
#include "state/configuration_file.h"
#include "state/players_file.h"

namespace app {

namespace {

// Reserved once for pending_, so the opening lines and the later event and run lines are appended
// without reallocating as long as they fit.
constexpr std::size_t kPendingRoom = 4096;

}  // namespace

SessionRecorder::SessionRecorder(const std::string& path, std::uint64_t seed, std::int32_t start_level,
                                 bool windowed, const StartingFiles& files)
    : file_(path) {
    pending_.reserve(kPendingRoom);
    Line("# A session recorded by brambulon --record; replay it with brambulon --headless --script FILE.");
    Line("seed " + std::to_string(seed));
    if (start_level > 0) Line("level " + std::to_string(start_level));
    if (windowed) Line("windowed");
    Line(std::string("data ") + state::kConfigurationFileName + " " +
         kit::EncodeBase64(std::span<const std::uint8_t>(files.Configuration)));
    // Without a players file this line ends right after the file's name, which is how the script
    // marks that there was none.
    Line(std::string("data ") + state::kPlayersFileName +
         (files.Players ? " " + kit::EncodeBase64(std::span<const std::uint8_t>(*files.Players)) : std::string()));
    file_.Write(pending_);  // a failure here is the caller's: nothing has been recorded yet
    pending_.clear();
}

void SessionRecorder::Line(const std::string& line) {
    pending_ += line;
    pending_ += '\n';
}

// Builds the run's line in the caller's fixed buffer without allocating: one drawn frame reads
// "frame 16", three skipped ones "skips 3 16". At most "skips ", two 20-digit numbers, a space and
// a line feed are written, which is 48 bytes and fits the 64.
std::string_view SessionRecorder::RunLine(std::span<char, kRunLineRoom> room) const {
    char* at = room.data();
    char* const end = room.data() + room.size();
    const auto put = [&](std::string_view s) { at = std::copy(s.begin(), s.end(), at); };
    put(frame_drawable_ ? "frame" : "skip");
    if (frame_count_ > 1) {
        put("s ");
        at = std::to_chars(at, end, frame_count_).ptr;
    }
    put(" ");
    at = std::to_chars(at, end, frame_ms_).ptr;
    put("\n");
    return {room.data(), static_cast<std::size_t>(at - room.data())};
}

void SessionRecorder::Write() {
    // Once a write has failed, nothing more reaches the file; the error waits for Finish.
    if (failure_) return;
    std::array<char, kRunLineRoom> room;
    try {
        // With no frames counted the tail is empty. Otherwise the run goes as its own argument,
        // apart from the whole lines, so that the next Write can put the longer count over it.
        file_.Write(pending_, frame_count_ > 0 ? RunLine(room) : std::string_view());
    } catch (const kit::FileError& e) {
        failure_ = e;
    }
    pending_.clear();
}

void SessionRecorder::FlushFrames() {
    // With no run there is nothing to end, so Close or Finish right after an event adds no empty
    // line.
    if (frame_count_ == 0) return;
    std::array<char, kRunLineRoom> room;
    pending_ += RunLine(room);
    // The count restarts, so the next Write passes an empty tail and the flushed line stays as it
    // was written.
    frame_count_ = 0;
}

void SessionRecorder::Frame(std::uint64_t advanced_ms, bool drawable) {
    // Only an event before the next frame can be the character that the last written key-down
    // types, so the frame forgets it.
    typed_by_key_.reset();
    // Example: after three drawn 16 ms frames, a 33 ms frame first flushes "frames 3 16" as a
    // whole line and then starts a new run of one 33 ms frame.
    if (frame_count_ > 0 && (advanced_ms != frame_ms_ || drawable != frame_drawable_)) FlushFrames();
    frame_ms_ = advanced_ms;
    frame_drawable_ = drawable;
    ++frame_count_;
    // The run so far goes over the shorter line it was ("frame 16" becomes "frames 2 16").
    Write();
}

void SessionRecorder::Close() {
    FlushFrames();
    Line("close");
    Write();
}

void SessionRecorder::Finish() {
    // The last run becomes a whole line. A stored failure is thrown before the file is closed.
    FlushFrames();
    Write();
    if (failure_) throw *failure_;
    file_.Close();
}

bool SessionRecorder::Event(kit::WindowEvent& e, const kit::KeyboardState& keyboard_before) {
    const bool carried = Take(e, keyboard_before);
    // Before the game sees it: an event that crashes the game is in the script that replays the crash.
    if (!pending_.empty()) Write();
    return carried;
}

bool SessionRecorder::Take(kit::WindowEvent& e, const kit::KeyboardState& keyboard_before) {
    using Type = kit::WindowEvent::Type;
    if (e.type == Type::kClose) {
        typed_by_key_.reset();
        // Close writes by itself, so pending_ is already empty when Event checks it.
        Close();
        return true;
    }
    if (e.type == Type::kKeyDown || e.type == Type::kKeyUp)
        e.mods = kit::ModifiersAfter(keyboard_before, e.key, e.type == Type::kKeyDown);
    // The game treats every button alike; the middle one is given, as it is written, as the left.
    if ((e.type == Type::kMouseDown || e.type == Type::kMouseUp) && e.button == kit::MouseButton::kMiddle)
        e.button = kit::MouseButton::kLeft;
    std::string line;
    // kNone means the script cannot carry the event and the game must not see it. kCarried means
    // the game may see it, but it needs no line of its own.
    switch (ScriptLineOf(e, typed_by_key_, line)) {
    case EventScript::kNone: return false;
    case EventScript::kCarried: return true;
    case EventScript::kLine: break;
    }
    // The run is flushed first, so the event's line comes after the frames that happened before
    // it.
    FlushFrames();
    Line(line);
    return true;
}

void ReportRecordingFailure(const kit::FileError& error) {
    std::fprintf(stderr, "brambulon: cannot write the recording: %s\n", error.what());
}

bool FinishRecording(SessionRecorder* recorder) {
    // No recorder means there was no recording, which counts as success.
    if (!recorder) return true;
    try {
        recorder->Finish();
    } catch (const kit::FileError& e) {
        ReportRecordingFailure(e);
        return false;
    }
    return true;
}

}  // namespace app
