// Feeds one input to the headless driver as an input script, run by the whole program over a tiny data folder
// from start-up to the close, starting in level 1 of a small set (as `--level 1` does), or on the intro when the
// script begins with the line "# start: intro" (the menu scripts of the corpus do). A script that fails (an
// unknown command, a failed expect, a bad argument) ends with status 1, which is fine; a crash, a sanitizer
// report or an exception leaving the driver is a find.
//
// Two kinds of script are left out before they run, because what they do is legitimate but unusable here:
// scripts asking for more than a few thousand frames (they would only be slow), and dumps or shots to anything
// but a plain name, which would write outside the scratch folder.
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
#include "level/level_set_reader.h"
#include "tiny_data.h"

namespace {

namespace fs = std::filesystem;

constexpr long long kMaxFrames = 3000;
constexpr long long kDefaultWaitFrames = 1000;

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
    static const fuzz_data::DataFolder folder("script");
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
