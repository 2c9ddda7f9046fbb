// Feeds one input to the level-source compiler, as a level file and as a set file. Refusing it with a
// SourceError is the expected outcome for most inputs. What it accepts must hold three promises: the standard
// text written for it parses back to the same level (or set); the level-set file compiled from it is one the
// game's reader accepts, giving back the same level; and nothing it accepts is refused later. Anything else (a
// crash, a sanitizer report, another exception, a broken promise) is a find.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "level/level_checks.h"
#include "level/level_error.h"
#include "level/level_record.h"
#include "level/level_set_reader.h"
#include "level/level_set_writer.h"
#include "level/level_source.h"

namespace {

[[noreturn]] void Broken(const char* promise, const std::string& detail = {}) {
    std::fprintf(stderr, "%s %s\n", promise, detail.c_str());
    std::abort();
}

void LevelPromises(std::string_view text) {
    level::LevelRecord record;
    try {
        record = level::ParseLevelSource(text, "fuzz.level");
    } catch (const level::SourceError&) {
        return;
    }
    // The checks read every level the reader takes, the editor's live warnings among them.
    (void)level::CheckLevel(record);
    const std::string standard = level::FormatLevelSource(record);
    try {
        if (!(level::ParseLevelSource(standard, "fuzz.level") == record))
            Broken("the standard text of a level parses back to another level");
    } catch (const level::SourceError& e) {
        Broken("the standard text of a level is refused:", e.what());
    }
    level::LevelSetRecord set;
    set.Title = "Fuzz";
    set.Levels.push_back(record);
    try {
        const level::LevelSetRecord read = level::ReadLevelSet(level::WriteLevelSet(set), "fuzz.lev");
        if (!(read == set)) Broken("the game reads a compiled level back as another level");
    } catch (const level::LevelError& e) {
        Broken("the game refuses a level the compiler accepted:", e.what());
    }
}

void SetPromises(std::string_view text) {
    level::SetSource set;
    try {
        set = level::ParseSetSource(text, "levelset.txt");
    } catch (const level::SourceError&) {
        return;
    }
    try {
        if (!(level::ParseSetSource(level::FormatSetSource(set), "levelset.txt") == set))
            Broken("the standard text of a set parses back to another set");
    } catch (const level::SourceError& e) {
        Broken("the standard text of a set is refused:", e.what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LevelPromises(text);
    SetPromises(text);
    return 0;
}
