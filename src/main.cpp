// Brambulon: the program body.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "app/headless_driver.h"
#include "app/main_form.h"
#include "kit/clock.h"
#include "kit/display.h"
#include "kit/program_folder.h"

namespace {

constexpr const char* kUsage =
    "usage: brambulon [--windowed] [--data DIR]\n"
    "       brambulon --headless --script FILE [--data DIR] [--level K]\n"
    "  --windowed      start in a 640 x 480 window instead of full screen (Alt+Enter switches)\n"
    "  --data DIR      read and write every data file in DIR instead of the program's folder\n"
    "  --headless      run with no window and no sound, driven by the input script FILE\n"
    "  --level K       with --headless: start level K of the level set right after start-up\n";

struct Options {
    bool headless = false;
    bool windowed = false;
    std::string script;
    std::string data_dir;
    int level = 0;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        if (arg == "--headless") o.headless = true;
        else if (arg == "--windowed") o.windowed = true;
        else if (arg == "--script") { if (!value(o.script)) return false; }
        else if (arg == "--data") { if (!value(o.data_dir)) return false; }
        else if (arg == "--level") {
            std::string k;
            if (!value(k)) return false;
            char* end = nullptr;
            const long n = std::strtol(k.c_str(), &end, 10);
            if (k.empty() || *end != '\0' || n < 1 || n > 1000) return false;
            o.level = static_cast<int>(n);
        }
        else return false;
    }
    if (o.level != 0 && !o.headless) return false;
    return !o.headless || !o.script.empty();
}

int RunWindowed(const Options& o, const std::string& program_dir) {
    std::string error;
    std::unique_ptr<kit::Display> display = kit::OpenWindowDisplay(app::kApplicationTitle, !o.windowed, &error);
    if (!display) {
        std::fprintf(stderr, "brambulon: %s\n", error.c_str());
        return 1;
    }
    kit::RealClock clock;
    auto form = std::make_unique<app::TMainForm>(*display, clock, program_dir, false);
    form->FormCreate();
    if (form->CreateFailed()) return 1;
    form->ShowWindow();
    while (!form->Closed()) {
        // An error that leaves a handler or a frame is shown in an error box, and the program goes on.
        try {
            kit::WindowEvent event;
            while (!form->Closed() && display->PollEvent(event)) form->HandleEvent(event);
            if (form->Closed()) break;
            // With the timer off, or a frame that could not be drawn, wait instead of spinning.
            if (!form->Idle()) display->WaitEvent(10);
        } catch (const std::exception& e) {
            kit::ShowErrorBox(app::kApplicationTitle, e.what(), false);
        }
    }
    return form->SaveFailed() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    std::string program_dir = options.data_dir.empty() ? kit::ProgramFolder() : options.data_dir;
    if (program_dir.empty()) {
        std::fputs("brambulon: cannot find the folder of the program file, where the data files lie\n", stderr);
        return 1;
    }
    if (program_dir.back() != '/') program_dir += '/';
    if (options.headless) return app::RunHeadless(options.script, program_dir, options.level);
    return RunWindowed(options, program_dir);
}
