/*
 * Plays an input script against a full TMainForm that runs on a virtual clock and a headless
 * display, so a whole session runs with no window and no audio device. RunHeadless reads the
 * script, parses its lines and header, and checks the run count. It then hands everything to a
 * Driver, which owns the clock, the display, the form and an optional SessionRecorder. Driver::Run
 * opens the recording first, then RunLines creates the form and plays the lines once for each run.
 * Execute either advances frames, delivers window events through the recorder to the form, or
 * reads the dumped state for expect, dump and shot. Any failure prints the script's path and line
 * on standard error and becomes exit status 1, and StartAgain moves the clock to the next run's
 * seed only after checking that the game was left as a player would find it.
 */
#include "app/headless_driver.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "app/main_form.h"
#include "app/replay_start.h"
#include "app/script_events.h"
#include "app/script_text.h"
#include "app/session_recorder.h"
#include "app/starting_files.h"
#include "app/state_dump.h"
#include "kit/clock.h"
#include "kit/base64.h"
#include "kit/decimal.h"
#include "kit/display.h"
#include "kit/file_error.h"
#include "kit/keys.h"
#include "kit/latin1.h"
#include "kit/png.h"
#include "kit/script_line.h"
#include "state/configuration_file.h"
#include "state/players_file.h"

namespace app {

namespace {

// Frame time in milliseconds used whenever a frame command gives none.
constexpr std::int32_t kDefaultLagMs = 20;
// wait-screen gives up after this many frames when the line names no MAX.
constexpr long long kDefaultWaitFrames = 1000;

// The whole of a file, for the scripts' file commands; nothing when it cannot be read.
std::optional<std::string> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A read error part way through yields nothing rather than a truncated file.
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Strips spaces, tabs and carriage returns at both ends; a string made only of these becomes
// empty.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Owns everything one headless program needs. clock_ and display_ are declared before form_, so
// they are built before the form that is constructed on them.
class Driver {
public:
    // The virtual clock starts at the header's seed, so a script with the same seed draws the same
    // seeds in every program.
    Driver(std::string script_path, const std::string& program_dir, const Header& header,
           const std::string& record_path, const SavesFolder& saves, const ScriptRuns& runs)
        : script_path_(std::move(script_path)), record_path_(record_path), start_level_(header.start_level),
          first_use_(saves.first_use), seed_(header.seed), runs_(runs), header_(header), clock_(header.seed),
          form_(display_, clock_, program_dir, true) {
        // An empty path leaves the form on its own default saves folder.
        if (!saves.path.empty()) form_.SetSavesDir(saves.path);
        form_.dxdraw.SetBlind(runs.blind);
        form_.Rewind.Enabled = runs.rewind_history;
        display_.SetFullScreen(!header.windowed);
        if (header.files) {
            // A replay: the session's own files are read from the script, and the folder's are left alone.
            form_.Starting = header.files;
            form_.WriteFilesAtClose = false;
        }
    }

    // When recording, the starting files come from the saves folder unless a replay header already
    // supplied them; the recorder exists before any line plays, so it sees the first frame.
    // FinishRecording runs even after a failed line, and its own failure makes the status 1.
    int Run(const Header& header, const std::vector<Line>& lines, std::size_t first) {
        if (!record_path_.empty()) {
            if (!form_.Starting) form_.Starting = ReadStartingFiles(form_.SavesDir());
            // Unreadable saved files stop the start-up, which says why; there is nothing to record then.
            try {
                if (form_.Starting)
                    recorder_ = std::make_unique<SessionRecorder>(record_path_, header.seed, header.start_level,
                                                                  header.windowed, *form_.Starting);
            } catch (const kit::FileError& e) {
                ReportRecordingFailure(e);
                return 1;
            }
        }
        const int status = RunLines(lines, first);
        if (!FinishRecording(recorder_.get())) return 1;
        return status;
    }

private:
    // The form is created and shown once; then each run optionally starts the start level and
    // plays every line from `first`.
    int RunLines(const std::vector<Line>& lines, std::size_t first) {
        form_.FormCreate();
        if (form_.CreateFailed()) return 1;  // the error has been shown
        form_.ShowWindow();
        // After the window's first reset, which clears the messages.
        if (first_use_) form_.ShowMessage(kSavesMovedMessage);
        // run_ counts from 1, and the loop keeps it at runs_.count + 1 once it ends; Fail and
        // RunSeed read it while a run plays.
        for (run_ = 1; run_ <= runs_.count; ++run_) {
            if (run_ > 1 && !StartAgain()) return 1;
            // A program that closed during start-up starts no level; PlayLines then lets only the
            // read-only commands through.
            if (start_level_ > 0 && !form_.Closed()) {
                std::string refused;
                if (!StartScriptLevel(form_, header_, start_level_, refused)) {
                    std::fprintf(stderr, "%s: %s\n", script_path_.c_str(), refused.c_str());
                    return 1;
                }
            }
            if (!PlayLines(lines, first)) return 1;
        }
        // The dump is taken before Close, so it shows the state the last line left.
        if (runs_.dump_at_end) std::fputs(DumpToJson(DumpState(form_)).c_str(), stdout);
        Close();
        // A failed save while closing makes the exit status 1 even when every line passed.
        return form_.SaveFailed() ? 1 : 0;
    }

    // The commands that read what the program left and run no frame.
    static bool ReadsOnly(const std::string& c) {
        return c == "dump" || c == "shot" || c == "expect" || c == "copy-file" || c == "expect-same-file";
    }

    bool PlayLines(const std::vector<Line>& lines, std::size_t first) {
        // Reset for each run; 0 means the program was already closed before any line of this run,
        // reported as "at start-up".
        closed_at_ = 0;
        for (std::size_t i = first; i < lines.size(); ++i) {
            const Line& line = lines[i];
            // A closed game runs no more frames and takes no more events; its final state may still be read.
            if (form_.Closed() && !ReadsOnly(line.command)) {
                return Fail(line, line.command + ": the program has closed (" +
                                      (closed_at_ > 0 ? "at line " + std::to_string(closed_at_)
                                                      : std::string("at start-up")) +
                                      "); only dump, shot, expect and the file commands may follow");
            }
            try {
                if (!Execute(line)) return false;
            } catch (const std::exception& e) {
                // What a window would show in an error box ends a scripted run.
                return Fail(line, std::string("error: ") + e.what());
            }
            // Keeps the first line that closed the program, not a later read-only one.
            if (form_.Closed() && closed_at_ == 0) closed_at_ = line.number;
        }
        return true;
    }

    // The start of every run after the first: the level begins again, later on the clock, as a player who
    // chooses it again would begin it; the previous run must have left the game as he would find it.
    bool StartAgain() {
        std::string wrong;
        const std::uint64_t at = RunSeed();
        if (form_.Closed()) wrong = "the program closed; a script played more than once must leave it open";
        else if (form_.Keyboard.HeldCount() > 0) wrong = "a key is still held at the end; release every key";
        else if (clock_.NowMs() > at) wrong = "the run took longer than the clock leaves between two runs";
        if (!wrong.empty()) {
            std::fprintf(stderr, "%s: run %d of %d: %s\n", script_path_.c_str(), run_ - 1, runs_.count, wrong.c_str());
            return false;
        }
        clock_.Advance(at - clock_.NowMs());
        return true;
    }

    // Where the clock starts for the current run: a program started with this seed plays the run alone.
    std::uint64_t RunSeed() const { return seed_ + kRunSpacingMs * static_cast<std::uint64_t>(run_ - 1); }

    // Closing twice does nothing; the recorder is closed before the form.
    void Close() {
        if (form_.Closed()) return;
        if (recorder_) recorder_->Close();
        form_.FormClose();
    }

    // Always returns false, so a caller can return Fail directly. With several runs the message
    // also gives the run and its seed, so that seed reproduces the failing run alone.
    bool Fail(const Line& line, const std::string& what) {
        if (runs_.count > 1)
            std::fprintf(stderr, "%s:%d: run %d of %d (seed %llu): %s\n", script_path_.c_str(), line.number, run_,
                         runs_.count, static_cast<unsigned long long>(RunSeed()), what.c_str());
        else
            std::fprintf(stderr, "%s:%d: %s\n", script_path_.c_str(), line.number, what.c_str());
        return false;
    }

    // drawable false: a tick on a surface that cannot be drawn on (a hidden window), which skips the frame.
    bool Frame(std::int32_t lag_ms, bool drawable = true) {
        clock_.Advance(static_cast<std::uint64_t>(lag_ms));
        display_.SetDrawable(drawable);
        if (recorder_) recorder_->Frame(static_cast<std::uint64_t>(lag_ms), display_.CanDraw());
        form_.Idle();
        display_.SetDrawable(true);
        return true;
    }

    void Deliver(kit::WindowEvent e) {
        // When the recorder's Event returns false, the event is dropped and the form never gets
        // it.
        if (recorder_ && !recorder_->Event(e, form_.Keyboard)) return;
        form_.HandleEvent(e);
    }

    // Chooses the form by its arguments: "Grid ROW COL VALUE" first, then a list field when the
    // second of four arguments is a number, then an object field when three arguments name an
    // object of the dump, else NAME VALUE.
    bool Expect(const Line& line) {
        if (line.args.size() == 4 && line.args[0] == "Grid") {
            const auto row = ParseInt(line.args[1]), col = ParseInt(line.args[2]);
            if (!row || !col) return Fail(line, "expect Grid needs ROW COL VALUE");
            const auto& level = form_.Level;
            // The frame round the level counts: with Height 10, rows 0 to 11 pass, as long as they
            // also stay below kGridSize.
            if (*row < 0 || *col < 0 || *row > level.Height + 1 || *col > level.Width + 1 || *row >= level::kGridSize ||
                *col >= level::kGridSize)
                return Fail(line, "expect Grid " + line.args[1] + " " + line.args[2] + ": outside the level");
            const std::string got =
                std::to_string(level.CellAt(static_cast<int>(*row), static_cast<int>(*col)).Code);
            if (got != line.args[3])
                return Fail(line, "expect Grid " + line.args[1] + " " + line.args[2] + ": got " + got + ", want " +
                                      line.args[3]);
            return true;
        }
        if (line.args.size() == 4 && ParseInt(line.args[1])) return ExpectField(line);
        if (line.args.size() == 3 && IsObject(line.args[0])) return ExpectObjectField(line);
        if (line.args.size() < 2) return Fail(line, "expect needs NAME VALUE");
        const std::string& name = line.args[0];
        // The wanted value is the rest of the raw line after the name, so a value with blanks,
        // such as a list, is compared whole.
        const std::string want = Trim(line.rest.substr(line.rest.find(name) + name.size()));
        for (const auto& [key, json] : DumpState(form_)) {
            if (key != name) continue;
            std::string got = json;
            // A dumped string keeps its quotes; they are removed before comparing.
            if (got.size() >= 2 && got.front() == '"' && got.back() == '"') got = got.substr(1, got.size() - 2);
            // Two values that both parse as decimals match when they are numerically equal, so
            // "1.0" matches "1".
            const bool same = got == want || (ParseNumber(got) && ParseNumber(want) &&
                                               *ParseNumber(got) == *ParseNumber(want));
            if (!same) return Fail(line, "expect " + name + ": got " + got + ", want " + want);
            return true;
        }
        return Fail(line, "expect: the state has no value named '" + name + "'");
    }

    // expect LIST K FIELD VALUE: field FIELD of record K (from 1) of a list of the dump, such as Enemies.
    bool ExpectField(const Line& line) {
        const std::string& name = line.args[0];
        // Dereferencing is only reached through Expect, which has already checked that this
        // argument parses.
        const long long k = *ParseInt(line.args[1]);
        const std::string& field = line.args[2];
        const std::string& want = line.args[3];
        const std::string what = "expect " + name + " " + line.args[1] + " " + field;
        for (const auto& [key, json] : DumpState(form_)) {
            if (key != name) continue;
            const std::optional<std::string> got = FieldOfRecord(json, k, field);
            if (!got) return Fail(line, what + ": the list has no such record or field");
            const bool same = *got == want || (ParseNumber(*got) && ParseNumber(want) &&
                                               *ParseNumber(*got) == *ParseNumber(want));
            if (!same) return Fail(line, what + ": got " + *got + ", want " + want);
            return true;
        }
        return Fail(line, "expect: the state has no value named '" + name + "'");
    }

    // Whether the dump's value of that name is an object (a list's text may hold blanks, as "expect Sounds
    // ["ok", "click"]" does, and is compared whole).
    bool IsObject(const std::string& name) const {
        for (const auto& [key, json] : DumpState(form_))
            if (key == name) return json.starts_with("{");
        return false;
    }

    // expect OBJECT FIELD VALUE: a field of an object of the dump, such as the editor's LevelHash.
    bool ExpectObjectField(const Line& line) {
        const std::string& name = line.args[0];
        const std::string& field = line.args[1];
        const std::string& want = line.args[2];
        const std::string what = "expect " + name + " " + field;
        for (const auto& [key, json] : DumpState(form_)) {
            if (key != name) continue;
            const std::optional<std::string> got = FieldOfObject(json, field);
            if (!got) return Fail(line, what + ": the state's value has no such field");
            const bool same = *got == want || (ParseNumber(*got) && ParseNumber(want) &&
                                               *ParseNumber(*got) == *ParseNumber(want));
            if (!same) return Fail(line, what + ": got " + *got + ", want " + want);
            return true;
        }
        return Fail(line, "expect: the state has no value named '" + name + "'");
    }

    // The value of `field` in record k (from 1) of a dumped list of flat objects, strings without their quotes.
    static std::optional<std::string> FieldOfRecord(const std::string& json, long long k, const std::string& field) {
        // Counts '{' outside strings, skipping the character after a backslash. Example: for
        // [{"X": 1}, {"X": 4}] with k 2, the second '{' sets start and the next '}' ends the
        // record, giving "4" for X.
        long long record = 0;
        bool in_string = false;
        std::size_t start = 0;
        for (std::size_t i = 0; i < json.size(); ++i) {
            const char c = json[i];
            if (in_string) {
                if (c == '\\') ++i;
                else if (c == '"') in_string = false;
                continue;
            }
            if (c == '"') in_string = true;
            else if (c == '{' && ++record == k) start = i;
            else if (c == '}' && record == k) return FieldOfObject(json.substr(start, i + 1 - start), field);
        }
        return std::nullopt;
    }

    static std::optional<std::string> FieldOfObject(const std::string& object, const std::string& field) {
        // The key must match the dump's spelling exactly, with one space after the colon.
        const std::string key = "\"" + field + "\": ";
        const auto at = object.find(key);
        if (at == std::string::npos) return std::nullopt;
        std::size_t b = at + key.size();
        // A quoted value runs up to the next quote; any other value runs to the next comma or
        // closing brace and is trimmed. Example: {"A": 3, "B": "x"} gives "3" for A and "x" for B.
        if (b < object.size() && object[b] == '"') {
            const auto e = object.find('"', b + 1);
            return object.substr(b + 1, e - b - 1);
        }
        const auto e = object.find_first_of(",}", b);
        return Trim(object.substr(b, e - b));
    }

    static std::optional<double> ParseNumber(const std::string& s) { return kit::ParseDecimal(s); }

    // A missing argument keeps kDefaultLagMs; a value must fit a non-negative 32-bit int.
    bool Lag(const Line& line, std::size_t index, std::int32_t* lag) {
        *lag = kDefaultLagMs;
        if (line.args.size() <= index) return true;
        const auto v = ParseInt(line.args[index]);
        if (!v || *v < 0 || *v > 0x7FFFFFFF) return Fail(line, "frame time must be 0 or more milliseconds");
        *lag = static_cast<std::int32_t>(*v);
        return true;
    }

    bool Execute(const Line& line) {
        const std::string& c = line.command;
        // ReadHeader takes these commands from the top of the script, so one found here stands
        // after some other command.
        if (c == "seed" || c == "level" || c == "windowed" || c == "data" || c == "player" || c == "hold" ||
            c == "held" || c == "level-hash") {
            return Fail(line, c + " must come before every other command (it says how the program starts)");
        }
        // skip runs the frame with the surface marked undrawable, so it is ticked but not drawn.
        if (c == "frame" || c == "skip") {
            std::int32_t lag = 0;
            return Lag(line, 0, &lag) && Frame(lag, c == "frame");
        }
        if (c == "frames" || c == "skips") {
            const auto count = line.args.empty() ? std::nullopt : ParseInt(line.args[0]);
            std::int32_t lag = 0;
            if (!count || *count < 0) return Fail(line, c + " needs a count");
            if (!Lag(line, 1, &lag)) return false;
            // The frames after the one that closed the program (its exit item) do not happen.
            for (long long i = 0; i < *count && !form_.Closed(); ++i) Frame(lag, c == "frames");
            return true;
        }
        {
            std::vector<kit::WindowEvent> events;
            std::string error;
            // Events are built from the form's current keyboard and mouse position, so keys and
            // moves can be given relative to what is held and where the pointer is.
            switch (EventsOfLine(line, form_.Keyboard, form_.Input.MouseX, form_.Input.MouseY, events, error)) {
            case EventLineKind::kWrong: return Fail(line, error);
            case EventLineKind::kEvents:
                for (const kit::WindowEvent& e : events) Deliver(e);
                return true;
            case EventLineKind::kNotAnEvent: break;
            }
        }
        if (c == "wait-screen") {
            const auto code = line.args.empty() ? std::nullopt : ParseInt(line.args[0]);
            const auto max = line.args.size() > 1 ? ParseInt(line.args[1]) : std::optional<long long>(kDefaultWaitFrames);
            std::int32_t lag = 0;
            if (!code || !max || *max < 0) return Fail(line, "wait-screen needs CODE [MAX] [LAG]");
            if (!Lag(line, 2, &lag)) return false;
            // The screen is checked before each frame. Example: with MAX 3, checks follow 0, 1, 2
            // and 3 frames, and the line fails after 3; with MAX 0 it is checked once and no frame
            // runs.
            for (long long i = 0;; ++i) {
                if (form_.CurrentScreen == *code) return true;
                if (i == *max || form_.Closed())
                    return Fail(line, "wait-screen " + line.args[0] + ": still on screen " +
                                          std::to_string(form_.CurrentScreen) + " after " + std::to_string(i) +
                                          " frames");
                Frame(lag);
            }
        }
        if (c == "dump") {
            if (line.args.size() != 1) return Fail(line, "dump needs a file name");
            std::ofstream out(line.args[0], std::ios::binary);
            out << DumpToJson(DumpState(form_));
            out.close();
            if (!out) return Fail(line, "cannot write " + line.args[0]);
            // Dumping empties the lists of sounds and songs, so the next dump shows only what
            // played after this one.
            form_.SoundsPlayed.clear();
            form_.SongsStarted.clear();
            return true;
        }
        if (c == "shot") {
            std::string error;
            if (line.args.size() != 1) return Fail(line, "shot needs a file name");
            // A blind run never draws, so there is no picture to write.
            if (runs_.blind) return Fail(line, "shot: a blind run draws nothing");
            if (!kit::WritePng(line.args[0], form_.dxdraw, &error)) return Fail(line, error);
            return true;
        }
        if (c == "expect") return Expect(line);
        if (c == "copy-file" || c == "expect-same-file") {
            if (line.args.size() != 2) return Fail(line, c + " needs two file names");
            // copy-file reads the second name too, but only expect-same-file needs it to be
            // readable.
            const std::optional<std::string> a = FileBytes(line.args[0]), b = FileBytes(line.args[1]);
            if (!a) return Fail(line, c + ": cannot read " + line.args[0]);
            if (c == "expect-same-file") {
                if (!b) return Fail(line, c + ": cannot read " + line.args[1]);
                if (*a != *b) return Fail(line, c + ": " + line.args[0] + " and " + line.args[1] + " differ");
                return true;
            }
            std::ofstream out(line.args[1], std::ios::binary);
            out << *a;
            out.close();
            if (!out) return Fail(line, "cannot write " + line.args[1]);
            return true;
        }
        if (c == "close") {
            Close();
            return true;
        }
        return Fail(line, "unknown command '" + c + "'");
    }

    // The script's path, which begins every failure message.
    std::string script_path_;
    std::string record_path_;
    std::int32_t start_level_;
    bool first_use_;
    std::uint64_t seed_;
    ScriptRuns runs_;
    Header header_;
    // The current run, from 1.
    int run_ = 1;
    kit::VirtualClock clock_;
    kit::HeadlessDisplay display_;
    TMainForm form_;
    std::unique_ptr<SessionRecorder> recorder_;
    int closed_at_ = 0;  // the script line during which the program closed
};

}  // namespace

// Reads the script's header, checks the run count, then hands the remaining lines to a Driver; the
// header comment lists the exit statuses.
int RunHeadless(const std::string& script_path, const std::string& program_dir, std::int32_t start_level,
                const std::string& record_path, const SavesFolder& saves, const ScriptRuns& runs) {
    std::ifstream in(script_path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "brambulon: cannot read the script %s\n", script_path.c_str());
        return 1;
    }
    const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<Line> lines = ParseScript(script);
    // The seed before anything else sets where the virtual clock starts, and so every seed taken from it; a
    // recording adds the level it started on, the display's mode and the saved files it started from, and a replay
    // of one level run its player, the keys held as the level began and the level's fingerprint.
    Header header;
    std::size_t first = 0;
    if (!ReadHeader(script_path, lines, header, first)) return 1;
    // A start level given on the command line overrides the one in the header.
    if (start_level > 0) header.start_level = start_level;
    // Several runs need a start level and no recording; a count below 1 is refused outright.
    if (runs.count < 1 || (runs.count > 1 && (header.start_level == 0 || !record_path.empty()))) {
        std::fprintf(stderr, "%s: a script is played more than once only on a start level, and not recorded\n",
                     script_path.c_str());
        return 1;
    }
    auto driver = std::make_unique<Driver>(script_path, program_dir, header, record_path, saves, runs);
    return driver->Run(header, lines, first);
}

}  // namespace app
