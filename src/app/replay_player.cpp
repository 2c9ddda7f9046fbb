/*
 * Replays a script on a private TMainForm that runs on a virtual clock and a headless display.
 * Open parses the script, sets the clock to the recorded seed, starts the form from the saved
 * files and switches to the recorded level. Advance turns real milliseconds into frames.
 * NextFrames feeds event lines to the form until a frame line sets how many frames of which lag to
 * run, and Frame steps the clock and runs one idle pass. frames_left_ counts frames still due from
 * the current frame line, and owed_ms_ carries real time between calls.
 */
#include "app/replay_player.h"

#include <algorithm>

#include "app/main_form.h"
#include "app/replay_start.h"
#include "app/script_events.h"

namespace app {

namespace {

// Real time that a slow or hidden window owes the replay is not made up past this: it would race through frames.
constexpr std::int64_t kMaxOwedMs = 250;
// After its last frame, the level-end screen stands this long (it returns to the player screen after 2000 ms).
constexpr std::int32_t kEndShownMs = 1900;
// Each frame run after the script has ended steps the clock by this many milliseconds.
constexpr std::int32_t kTailFrameMs = 20;

}  // namespace

ReplayPlayer::ReplayPlayer(const std::string& program_dir, const std::string& saves_dir)
    : form_(std::make_unique<TMainForm>(display_, clock_, program_dir, true)) {
    form_->SetSavesDir(saves_dir);
}

// Defaulted here, where TMainForm is complete, since the header only declares it.
ReplayPlayer::~ReplayPlayer() = default;

bool ReplayPlayer::Open(const std::string& name, std::string_view text, std::string& error, bool& changed_level) {
    changed_level = false;
    lines_ = ParseScript(text);
    Header header;
    if (!ReadHeader(name, lines_, header, next_) || !header.files || header.start_level < 1) {
        error = name + ": not a replay of a level run";
        return false;
    }
    // Moves the virtual clock so that NowMs equals the recorded seed.
    clock_.Advance(header.seed - clock_.NowMs());
    display_.SetFullScreen(!header.windowed);
    form_->Starting = header.files;
    // The replay's game never writes its files when it closes.
    form_->WriteFilesAtClose = false;
    form_->FormCreate();
    if (form_->CreateFailed()) {
        error = name + ": the replay's game cannot start";
        return false;
    }
    form_->ShowWindow();
    if (!StartScriptLevel(*form_, header, header.start_level, error)) {
        // StartScriptLevel fails only when the header carries a level fingerprint, so this marks
        // every failure here as a changed or unreadable level.
        changed_level = header.level_hash.has_value();
        error = name + ": " + error;
        return false;
    }
    return true;
}

const kit::Surface& ReplayPlayer::Screen() const { return form_->dxdraw; }

bool ReplayPlayer::NextFrames() {
    std::vector<kit::WindowEvent> events;
    std::string error;
    for (; next_ < lines_.size(); ++next_) {
        const Line& line = lines_[next_];
        const std::string& c = line.command;
        if (c == "frame" || c == "skip" || c == "frames" || c == "skips") {
            const bool many = c == "frames" || c == "skips";
            const std::size_t lag_at = many ? 1 : 0;
            // "frames N [lag]" takes the count from the first argument and the lag from the
            // second; "frame [lag]" counts one and takes its lag first. A missing lag is 20 ms, so
            // "frames 5 16" gives five frames of 16 ms.
            const auto count = many ? (line.args.empty() ? std::nullopt : ParseInt(line.args[0])) : 1LL;
            const auto lag = line.args.size() > lag_at ? ParseInt(line.args[lag_at]) : 20LL;
            // next_ is moved past the frame line here, because returning skips the loop's own
            // increment.
            ++next_;
            // A missing, negative or non-numeric value, or a lag beyond the int32 range, drops the
            // line.
            if (!count || !lag || *count < 0 || *lag < 0 || *lag > 0x7FFFFFFF) continue;
            frames_left_ = *count;
            frame_lag_ = static_cast<std::int32_t>(*lag);
            frame_drawable_ = c == "frame" || c == "frames";
            // A zero count runs nothing, and reading goes on.
            if (frames_left_ > 0) return true;
            continue;
        }
        events.clear();
        // A line that is no event (a dump, a shot, an expect a hand added) has nothing to show here.
        if (EventsOfLine(line, form_->Keyboard, form_->Input.MouseX, form_->Input.MouseY, events, error) ==
            EventLineKind::kEvents)
            for (const kit::WindowEvent& e : events) form_->HandleEvent(e);
    }
    return false;
}

void ReplayPlayer::Frame(std::int32_t lag_ms, bool drawable) {
    clock_.Advance(static_cast<std::uint64_t>(lag_ms));
    // Drawing is turned off only for the idle pass of a skip line and is restored at once.
    display_.SetDrawable(drawable);
    form_->Idle();
    display_.SetDrawable(true);
}

bool ReplayPlayer::Advance(std::int32_t lag_ms) {
    // The cap holds even across calls: a 1000 ms stall owes only 250 ms.
    owed_ms_ = std::min<std::int64_t>(owed_ms_ + lag_ms, kMaxOwedMs);
    while (owed_ms_ > 0 && !form_->Closed()) {
        // A new frame line is fetched only once the current one is spent; after the end is
        // reported, script_done_ stays set.
        if (!script_done_ && frames_left_ == 0 && !NextFrames()) script_done_ = true;
        if (script_done_) {
            // After the script ends, frames go on only while the level-end screen stands and has
            // been shown for less than kEndShownMs.
            if (form_->CurrentScreen != scrLevelEnd || form_->Play.LevelEndTime >= kEndShownMs) return false;
            Frame(kTailFrameMs, true);
            owed_ms_ -= kTailFrameMs;
            continue;
        }
        Frame(frame_lag_, frame_drawable_);
        --frames_left_;
        // At least 1 ms is charged per frame, so zero-lag frames still end the loop: 250 owed ms
        // run at most 250 of them.
        owed_ms_ -= std::max<std::int32_t>(frame_lag_, 1);
    }
    return !form_->Closed();
}

}  // namespace app
