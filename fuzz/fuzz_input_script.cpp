// Feeds one input to the headless driver as an input script, run by the whole program over a tiny data folder
// from start-up to the close, starting in level 1 of a small set (as `--level 1` does), or on the intro when the
// script begins with the line "# start: intro" (the menu scripts of the corpus do). A script that fails (an
// unknown command, a failed expect, a bad argument) ends with status 1, which is fine; a crash, a sanitizer
// report or an exception leaving the driver is a find.
//
// Two kinds of script are left out before they run, because what they do is legitimate but unusable here:
// scripts asking for more than a few thousand frames (they would only be slow), and dumps or shots to anything
// but a plain name, which would write outside the scratch folder.
#include <unistd.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless_driver.h"
#include "kit/script_line.h"
#include "level/level_record.h"
#include "level/level_set_reader.h"
#include "level/level_set_writer.h"
#include "level/level_source.h"
#include "state/configuration_file.h"
#include "tiny_data.h"

namespace {

namespace fs = std::filesystem;

constexpr long long kMaxFrames = 3000;
constexpr long long kDefaultWaitFrames = 1000;

// A level with something of every kind near the start, and an empty one.
constexpr std::string_view kBusyLevel =
    "name: \"Busy\"\ntileset: \"computer.dxg\"\nsize: 12 8\ninfotrons: 3\nmap:\n"
    "@.*=OK.CB+.X\n"
    "..OO*.C.E..#\n"
    "R.=.>.<.^VZ.\n"
    ".T.H.{..}.%.\n"
    "...F....**..\n"
    "a.=.K.C..O..\n"
    "..L.U.D..*..\n"
    "....=.......\n";
constexpr std::string_view kOpenLevel =
    "name: \"Open\"\ntileset: \"computer.dxg\"\nsize: 3 2\ninfotrons: 0\nstart: 1 1\nmap:\n...\n...\n";

std::vector<std::uint8_t> LevelSet() {
    level::LevelSetRecord set;
    set.Title = "Fuzz";
    set.Levels.push_back(level::ParseLevelSource(kBusyLevel, "busy.level"));
    set.Levels.push_back(level::ParseLevelSource(kOpenLevel, "open.level"));
    return level::WriteLevelSet(set);
}

std::string Configuration() {
    state::Settings settings;
    settings.SongCount = 1;
    settings.SongFile[1] = "song1.wav";
    settings.LevelSongCount = 2;
    return state::FormatConfiguration(settings);
}

// The scratch folder, on a memory file system where there is one: every run writes two files at its close.
class DataFolder {
public:
    DataFolder() {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        dir_ = base / ("brambulon-fuzz-script-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fuzz_data::Write(dir_ / "brambulon.dxg", fuzz_data::GameArchive());
        fuzz_data::Write(dir_ / "meniu.dxg", fuzz_data::MenuArchive());
        fuzz_data::Write(dir_ / "computer.dxg", fuzz_data::TileSet());
        fuzz_data::Write(dir_ / "sounds.dxg", fuzz_data::SoundArchive());
        fuzz_data::Write(dir_ / "Brambulon.lev", LevelSet());
        configuration_ = Configuration();
    }
    ~DataFolder() { fs::remove_all(dir_); }

    // Back to the data as built: the saved files of the previous run and anything it dumped are removed.
    void Reset() const {
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".dxg" && ext != ".lev") fs::remove(entry.path());
        }
        std::ofstream(dir_ / state::kConfigurationFileName, std::ios::binary) << configuration_;
    }
    std::string Folder() const { return dir_.string() + "/"; }
    std::string Path(const char* name) const { return (dir_ / name).string(); }

private:
    fs::path dir_;
    std::string configuration_;
};

long long Number(std::string_view word) {
    long long v = 0;
    const auto r = std::from_chars(word.data(), word.data() + word.size(), v);
    return r.ec == std::errc() && r.ptr == word.data() + word.size() ? v : -1;
}

// Whether the script stays within the frame budget and writes only plain names in the scratch folder, read by
// the driver's own tokenizer. Counted generously: every number on a frames line is taken as its count, and a
// wait-screen without a limit as 1000.
bool Usable(std::string_view script) {
    long long frames = 0;
    for (const kit::ScriptLine& line : kit::ReadScriptLines(script)) {
        const auto& words = line.words;
        const std::string_view command = line.Command();
        if (command == "frames" || command == "skips" || command == "wait-screen") {
            long long most = command == "wait-screen" ? kDefaultWaitFrames : 0;
            for (std::size_t i = 1; i < words.size(); ++i) most = std::max(most, Number(words[i]));
            frames += most;
        } else if (command == "frame" || command == "skip") {
            ++frames;
        } else if (command == "dump" || command == "shot") {
            for (std::size_t i = 1; i < words.size(); ++i)
                if (!level::IsPlainFileName(words[i])) return false;
        }
        if (frames > kMaxFrames) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const DataFolder folder;
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    if (!Usable(script)) return 0;
    folder.Reset();
    std::ofstream(folder.Path("fuzz.script"), std::ios::binary) << script;
    const bool on_intro = script.starts_with("# start: intro\n");
    // Dumps and shots land in the scratch folder; the fuzzer's own files are found from where it was started.
    const fs::path started_in = fs::current_path();
    fs::current_path(folder.Folder());
    app::RunHeadless(folder.Path("fuzz.script"), folder.Folder(), on_intro ? 0 : 1);
    fs::current_path(started_in);
    return 0;
}
