/*
 * Builds a replay script as text. Start writes a header with the seed, level, player, level
 * fingerprint, saved files in base64 and held keys. Event appends one line per event that can be
 * scripted. Frame counts frames of equal lag and writes them as one frame line only when the lag
 * changes, an event arrives, or Finish ends the run. Event and Frame do nothing until Start has
 * run.
 */
#include "app/run_recorder.h"

#include <span>

#include "app/script_events.h"
#include "kit/base64.h"
#include "level/level_hash.h"
#include "state/configuration_file.h"
#include "state/players_file.h"

namespace app {

namespace {
// Room for a few minutes of play before the text grows.
constexpr std::size_t kTextRoom = 256 * 1024;
}  // namespace

void RunRecorder::Start(const RunStart& start) {
    text_.clear();
    text_.reserve(kTextRoom);
    // Reset here and at every frame, so whatever ScriptLineOf keeps in it lasts at most one frame.
    typed_by_key_.reset();
    Line("# A level run kept by brambulon; play it with brambulon --replay FILE (or from the records page).");
    Line("seed " + std::to_string(start.seed));
    Line("level " + std::to_string(start.level));
    Line("player " + std::to_string(start.player));
    Line("level-hash " + level::LevelHashText(start.level_hash));
    Line(std::string("data ") + state::kConfigurationFileName + " " +
         kit::EncodeBase64(std::span<const std::uint8_t>(start.files.Configuration)));
    // Without a players file, the line names the file with no data.
    Line(std::string("data ") + state::kPlayersFileName +
         (start.files.Players ? " " + kit::EncodeBase64(std::span<const std::uint8_t>(*start.files.Players))
                              : std::string()));
    if (start.keyboard)
        for (int i = 0; i < start.keyboard->HeldCount(); ++i) {
            const kit::Key key = start.keyboard->HeldKey(i);
            const std::string name = kit::KeyName(key);
            // Only what a script can name comes back (a pad's direction has no key name).
            if (!name.empty() && name.find('#') == std::string::npos && kit::KeyFromName(name) == key)
                Line("hold " + name);
        }
    if (start.space_held) Line("held Space");
    if (start.ctrl_held) Line("held Ctrl");
    frame_count_ = 0;
    recording_ = true;
}

void RunRecorder::Line(const std::string& line) {
    text_ += line;
    text_ += '\n';
}

void RunRecorder::FlushFrames() {
    if (frame_count_ == 0) return;
    // Three frames of 16 ms become "frames 3 16"; a single one becomes "frame 16".
    text_ += frame_count_ > 1 ? "frames " + std::to_string(frame_count_) + " " : std::string("frame ");
    text_ += std::to_string(frame_ms_);
    text_ += '\n';
    frame_count_ = 0;
}

void RunRecorder::Event(const kit::WindowEvent& e) {
    if (!recording_) return;
    std::string line;
    if (ScriptLineOf(e, typed_by_key_, line) != EventScript::kLine) return;
    // Pending frames are written first, so the event follows the frames that ran before it.
    FlushFrames();
    Line(line);
}

void RunRecorder::Frame(std::int32_t lag_ms) {
    if (!recording_) return;
    typed_by_key_.reset();
    // A change of lag closes the current run of equal frames before the new frame is counted.
    if (frame_count_ > 0 && lag_ms != frame_ms_) FlushFrames();
    frame_ms_ = lag_ms;
    ++frame_count_;
}

const std::string& RunRecorder::Finish() {
    FlushFrames();
    recording_ = false;
    // The text stays valid by reference until Start clears it.
    return text_;
}

}  // namespace app
