// Brambulon: the program body.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/headless_driver.h"
#include "app/main_form.h"
#include "app/saves_folder.h"
#include "app/session_recorder.h"
#include "app/starting_files.h"
#include "kit/clock.h"
#include "kit/display.h"
#include "kit/file_error.h"
#include "kit/program_folder.h"
#include "kit/whole_file.h"

namespace {

constexpr const char* kUsage =
    "usage: brambulon [--windowed] [--scale N] [--data DIR] [--record FILE | --replay FILE]\n"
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
        else if (arg == "--level") { if (!number(1, 1000, o.level)) return false; }
        else if (arg == "--runs") { if (!number(1, 100, o.runs.count)) return false; }
        else return false;
    }
    if (o.help || o.version) return true;
    if (!o.replay.empty() && (!o.script.empty() || !o.record.empty() || o.level != 0)) return false;
    if (o.level != 0 && !o.headless) return false;
    if (o.runs.blind && !o.headless) return false;
    if (o.runs.count > 1 && (o.level == 0 || !o.record.empty())) return false;
    return !o.headless || !o.script.empty() || !o.replay.empty();
}

int RunWindowed(const Options& o, const std::string& program_dir, const app::SavesFolder& saves) {
    std::string error;
    std::unique_ptr<kit::Display> display = kit::OpenWindowDisplay(app::kApplicationTitle, !o.windowed, o.scale, &error);
    if (!display) {
        std::fprintf(stderr, "brambulon: %s\n", error.c_str());
        return 1;
    }
    kit::RealClock real_clock;
    // A recorded session runs on a clock that moves only between frames, by the real time that passed, so that
    // every reading the game takes is one the replay's virtual clock gives back.
    kit::VirtualClock stepped_clock(real_clock.NowMs());
    const bool recording = !o.record.empty();
    const kit::Clock& clock = recording ? static_cast<const kit::Clock&>(stepped_clock) : real_clock;
    auto form = std::make_unique<app::TMainForm>(*display, clock, program_dir, false);
    form->SetSavesDir(saves.path);
    std::unique_ptr<app::SessionRecorder> recorder;
    if (recording) {
        form->Starting = app::ReadStartingFiles(saves.path);
        try {
            if (form->Starting)
                recorder = std::make_unique<app::SessionRecorder>(o.record, stepped_clock.NowMs(), 0, o.windowed,
                                                                  *form->Starting);
        } catch (const kit::FileError& e) {
            std::fprintf(stderr, "brambulon: cannot write the recording: %s\n", e.what());
            return 1;
        }
    }
    form->FormCreate();
    if (form->CreateFailed()) return 1;
    form->ShowWindow();
    // After the window's first reset, which clears the messages.
    if (saves.first_use) form->ShowMessage(app::kSavesMovedMessage);
    if (!o.replay.empty()) {
        // The replay plays, then the program ends; the player's own files are left as they are.
        form->WriteFilesAtClose = false;
        form->ReplayReturn = app::scrQuit;
        std::string text;
        bool changed = false;
        try {
            const std::vector<std::uint8_t> bytes = kit::ReadWholeFile(o.replay, std::size_t{64} << 20);
            text.assign(bytes.begin(), bytes.end());
        } catch (const kit::FileError& e) {
            std::fprintf(stderr, "brambulon: %s\n", e.what());
            return 1;
        }
        if (!form->StartReplay(o.replay, text, error, changed)) {
            std::fprintf(stderr, "brambulon: %s\n", error.c_str());
            return 1;
        }
    }
    while (!form->Closed()) {
        // An error that leaves a handler or a frame is shown in an error box, and the program goes on.
        try {
            kit::WindowEvent event;
            while (!form->Closed() && display->PollEvent(event)) {
                if (recorder && !recorder->Event(event, form->Keyboard)) continue;
                form->HandleEvent(event);
            }
            if (form->Closed()) break;
            // A tick within the millisecond of the last would count a millisecond that has not passed.
            if (!form->DXTimer.DueAt(real_clock.NowMs())) {
                display->WaitEvent(1);
                continue;
            }
            bool drawn = false;
            if (recorder) {
                const std::uint64_t now = real_clock.NowMs();
                const std::uint64_t advanced = now > stepped_clock.NowMs() ? now - stepped_clock.NowMs() : 0;
                stepped_clock.Advance(advanced);
                recorder->Frame(advanced, display->CanDraw());
                drawn = form->Idle();
            } else {
                drawn = form->Idle();
            }
            // With the timer off, or a frame that could not be drawn, wait instead of spinning.
            if (!drawn) display->WaitEvent(10);
        } catch (const std::exception& e) {
            kit::ShowErrorBox(app::kApplicationTitle, e.what(), false);
        }
    }
    if (recorder) {
        try {
            recorder->Finish();
        } catch (const kit::FileError& e) {
            std::fprintf(stderr, "brambulon: cannot write the recording: %s\n", e.what());
            return 1;
        }
    }
    return form->SaveFailed() ? 1 : 0;
}

}  // namespace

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
