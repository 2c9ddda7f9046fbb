// Brambulon: the program body.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless_driver.h"
#include "app/main_form.h"
#include "app/saves_folder.h"
#include "app/session_recorder.h"
#include "app/starting_files.h"
#include "app/state_dump.h"
#include "kit/clock.h"
#include "kit/display.h"
#include "kit/file_error.h"
#include "kit/frame_loop.h"
#include "kit/program_folder.h"
#include "kit/whole_file.h"

namespace {

constexpr const char* kUsage =
    "usage: brambulon [--windowed] [--scale N] [--data DIR] [--record FILE | --replay FILE | --edit [FILE]]\n"
    "       brambulon --headless --script FILE [--data DIR] [--level K [--runs N]] [--blind] [--record FILE]\n"
    "       brambulon --headless --replay FILE [--data DIR] [--blind]\n"
    "       brambulon --help | --version\n"
    "  --windowed      start in a 640 x 480 window instead of full screen (Alt+Enter switches)\n"
    "  --scale N       start in a window N times 640 x 480 (1 to 4; F11 steps through them)\n"
    "  --data DIR      read and write every data file in DIR instead of the program's folder\n"
    "  --headless      run with no window and no sound, driven by the input script FILE\n"
    "  --level K       with --headless: start level K of the level set right after start-up\n"
    "  --runs N        with --level: play the script N times, each on the level started afresh, a little over\n"
    "                  eleven days later on the clock than the one before (a new seed each time)\n"
    "  --blind         with --headless: draw nothing (the game plays the same, much faster); no shot\n"
    "  --record FILE   write the session to FILE as an input script that --headless --script replays\n"
    "  --replay FILE   play a replay kept with the records (replays/*.replay beside the players file); headless,\n"
    "                  the state it ends in is written to standard output as JSON\n"
    "  --edit [FILE]   open the level editor on the level set FILE (without it, the configured one); Escape\n"
    "                  leaves the editor and the program\n"
    "  --help          show this text\n"
    "  --version       show the program's version\n";

// Exit statuses: 0 done, 1 the program failed, 2 the command line was wrong.
constexpr int kUsageError = 2;

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool windowed = false;
    std::string script;
    std::string data_dir;
    std::string record;
    std::string replay;
    bool edit = false;
    std::string edit_file;  // empty: the configured level set
    int level = 0;
    int scale = 1;
    app::ScriptRuns runs;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        // The next argument as a whole number within lo..hi.
        auto number = [&](long lo, long hi, int& into) {
            std::string k;
            if (!value(k)) return false;
            char* end = nullptr;
            const long n = std::strtol(k.c_str(), &end, 10);
            if (k.empty() || *end != '\0' || n < lo || n > hi) return false;
            into = static_cast<int>(n);
            return true;
        };
        if (arg == "--help" || arg == "-h") o.help = true;
        else if (arg == "--version") o.version = true;
        else if (arg == "--headless") o.headless = true;
        else if (arg == "--windowed") o.windowed = true;
        else if (arg == "--blind") o.runs.blind = true;
        else if (arg == "--script") { if (!value(o.script)) return false; }
        else if (arg == "--data") { if (!value(o.data_dir)) return false; }
        else if (arg == "--record") { if (!value(o.record) || o.record.empty()) return false; }
        else if (arg == "--replay") { if (!value(o.replay) || o.replay.empty()) return false; }
        else if (arg == "--scale") {
            std::string n;
            if (!value(n) || n.size() != 1 || n[0] < '1' || n[0] > '0' + kit::kMaxWindowScale) return false;
            o.scale = n[0] - '0';
            o.windowed = true;
        }
        else if (arg == "--edit") {
            o.edit = true;
            if (i + 1 < argc && std::string_view(argv[i + 1]).substr(0, 2) != "--") o.edit_file = argv[++i];
        }
        else if (arg == "--level") { if (!number(1, 1000, o.level)) return false; }
        else if (arg == "--runs") { if (!number(1, 100, o.runs.count)) return false; }
        else return false;
    }
    if (o.help || o.version) return true;
    if (!o.replay.empty() && (!o.script.empty() || !o.record.empty() || o.level != 0)) return false;
    if (o.level != 0 && !o.headless) return false;
    if (o.edit && (o.headless || !o.replay.empty() || !o.record.empty())) return false;
    if (o.runs.blind && !o.headless) return false;
    if (o.runs.count > 1 && (o.level == 0 || !o.record.empty())) return false;
    return !o.headless || !o.script.empty() || !o.replay.empty();
}

// A game in a window: everything one frame of the window's loop needs, kept across frames.
class WindowedRun {
public:
    WindowedRun(const Options& o, std::unique_ptr<kit::Display> display, const std::string& program_dir,
                const app::SavesFolder& saves)
        : o_(o), display_(std::move(display)), stepped_clock_(real_clock_.NowMs()) {
        // A recorded session runs on a clock that moves only between frames, by the real time that passed, so
        // that every reading the game takes is one the replay's virtual clock gives back.
        const kit::Clock& clock = Recording() ? static_cast<const kit::Clock&>(stepped_clock_) : real_clock_;
        form_ = std::make_unique<app::TMainForm>(*display_, clock, program_dir, false);
        form_->SetSavesDir(saves.path);
        first_use_ = saves.first_use;
        saves_path_ = saves.path;
    }

    // False when the program cannot go on (the reason has been shown).
    bool Start() {
        if (Recording()) {
            form_->Starting = app::ReadStartingFiles(saves_path_);
            try {
                if (form_->Starting)
                    recorder_ = std::make_unique<app::SessionRecorder>(o_.record, stepped_clock_.NowMs(), 0,
                                                                       o_.windowed, *form_->Starting);
            } catch (const kit::FileError& e) {
                app::ReportRecordingFailure(e);
                return false;
            }
        }
        form_->FormCreate();
        if (form_->CreateFailed()) return false;
        form_->ShowWindow();
        // After the window's first reset, which clears the messages.
        if (first_use_) form_->ShowMessage(app::kSavesMovedMessage);
        if (o_.edit) {
            // The editor opened from the command line ends the program when it is left.
            form_->OpenEditor(o_.edit_file.empty() ? form_->LevelsFilePath : o_.edit_file, app::scrQuit);
            return form_->CurrentScreen == app::scrEditor;
        }
        return o_.replay.empty() || StartReplay();
    }

    // One pass of the window's loop: the events that arrived, then the frame if one is due. False once the
    // window has closed.
    bool Step() {
        if (form_->Closed()) return false;
        // An error that leaves a handler or a frame is shown in an error box, and the program goes on.
        try {
            kit::WindowEvent event;
            while (!form_->Closed() && display_->PollEvent(event)) {
                if (recorder_ && !recorder_->Event(event, form_->Keyboard)) continue;
                form_->HandleEvent(event);
            }
            if (form_->Closed()) return false;
            // A tick within the millisecond of the last would count a millisecond that has not passed.
            if (!form_->DXTimer.DueAt(real_clock_.NowMs())) {
                display_->WaitEvent(1);
                return true;
            }
            bool drawn = false;
            if (recorder_) {
                const std::uint64_t now = real_clock_.NowMs();
                const std::uint64_t advanced = now > stepped_clock_.NowMs() ? now - stepped_clock_.NowMs() : 0;
                stepped_clock_.Advance(advanced);
                recorder_->Frame(advanced, display_->CanDraw());
                drawn = form_->Idle();
            } else {
                drawn = form_->Idle();
            }
            // With the timer off, or a frame that could not be drawn, wait instead of spinning.
            if (!drawn) display_->WaitEvent(10);
        } catch (const std::exception& e) {
            kit::ShowErrorBox(app::kApplicationTitle, e.what(), false);
        }
        return !form_->Closed();
    }

    // The player may be leaving without a close (a browser page hidden or closed): keep what closing keeps.
    void Keep() {
        if (!form_->Closed()) form_->WriteFiles();
    }

    // The game's state as the headless driver dumps it.
    std::string StateJson() const { return app::DumpToJson(app::DumpState(*form_)); }

    // The exit status once the window has closed.
    int Finish() {
        if (!app::FinishRecording(recorder_.get())) return 1;
        return form_->SaveFailed() ? 1 : 0;
    }

private:
    bool Recording() const { return !o_.record.empty(); }

    // The replay plays, then the program ends; the player's own files are left as they are.
    bool StartReplay() {
        form_->WriteFilesAtClose = false;
        form_->ReplayReturn = app::scrQuit;
        std::string text;
        try {
            const std::vector<std::uint8_t> bytes = kit::ReadWholeFile(o_.replay, std::size_t{64} << 20);
            text.assign(bytes.begin(), bytes.end());
        } catch (const kit::FileError& e) {
            std::fprintf(stderr, "brambulon: %s\n", e.what());
            return false;
        }
        std::string error;
        bool changed = false;
        if (!form_->StartReplay(o_.replay, text, error, changed)) {
            std::fprintf(stderr, "brambulon: %s\n", error.c_str());
            return false;
        }
        return true;
    }

    Options o_;
    std::unique_ptr<kit::Display> display_;
    kit::RealClock real_clock_;
    kit::VirtualClock stepped_clock_;
    std::unique_ptr<app::TMainForm> form_;
    std::unique_ptr<app::SessionRecorder> recorder_;
    bool first_use_ = false;
    std::string saves_path_;
};

#ifdef __EMSCRIPTEN__
// The running game, for the page's view of its state.
WindowedRun* page_run = nullptr;
#endif

int RunWindowed(const Options& o, const std::string& program_dir, const app::SavesFolder& saves) {
    std::string error;
    std::unique_ptr<kit::Display> display = kit::OpenWindowDisplay(app::kApplicationTitle, !o.windowed, o.scale, &error);
    if (!display) {
        std::fprintf(stderr, "brambulon: %s\n", error.c_str());
        return 1;
    }
    // The run outlives this function where the platform calls the frames (the browser).
    auto* run = new WindowedRun(o, std::move(display), program_dir, saves);
    if (!run->Start()) {
        delete run;
        return 1;
    }
    auto status = std::make_shared<int>(0);
#ifdef __EMSCRIPTEN__
    page_run = run;
#endif
    kit::RunFrames([run] { return run->Step(); },
                   [run, status] {
                       *status = run->Finish();
#ifdef __EMSCRIPTEN__
                       page_run = nullptr;
#endif
                       delete run;
                   },
                   [run] { run->Keep(); });
    return *status;
}

}  // namespace

#ifdef __EMSCRIPTEN__
// The page's view of the game: the state as the headless driver dumps it (JSON), for the browser tests and
// for a look from the browser's console. Empty before the game starts and after it ends.
extern "C" EMSCRIPTEN_KEEPALIVE const char* brambulon_state() {
    static std::string json;
    json = page_run ? page_run->StateJson() : std::string();
    return json.c_str();
}
#endif

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return kUsageError;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (options.version) {
        std::printf("brambulon %s\n", BRAMBULON_VERSION);
        return 0;
    }
    std::string program_dir = options.data_dir.empty() ? kit::ProgramFolder() : options.data_dir;
    if (program_dir.empty()) {
        std::fputs("brambulon: cannot find the folder of the program file, where the data files lie\n", stderr);
        return 1;
    }
    if (program_dir.back() != '/') program_dir += '/';
    // The data folder given on the command line keeps everything; the program's own folder may be read-only.
    app::SavesFolder saves{program_dir, false};
    std::string error;
    if (options.data_dir.empty() && !app::ChooseSavesFolder(program_dir, &saves, &error)) {
        std::fprintf(stderr, "brambulon: %s\n", error.c_str());
        return 1;
    }
    if (saves.first_use)
        std::fprintf(stderr, "brambulon: the program's folder %s %s; your players, settings and "
                             "screenshots are kept in %s from now on\n", program_dir.c_str(), saves.why,
                     saves.path.c_str());
    if (options.headless && !options.replay.empty()) {
        // A replay plays on its own saved files and writes none; it ends with the state it reached.
        app::ScriptRuns runs = options.runs;
        runs.dump_at_end = true;
        return app::RunHeadless(options.replay, program_dir, 0, {}, saves, runs);
    }
    if (options.headless) return app::RunHeadless(options.script, program_dir, options.level, options.record, saves,
                                                 options.runs);
    return RunWindowed(options, program_dir, saves);
}
