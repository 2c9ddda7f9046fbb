#include "levels/levels_tool.h"

#include <array>
#include <cstdio>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "kit/atomic_file.h"
#include "level/level_checks.h"
#include "level/level.h"
#include "level/level_error.h"
#include "level/level_set_reader.h"
#include "level/level_set_writer.h"
#include "level/par_times.h"
#include "level/level_source.h"
#include "level/level_source_files.h"
#include "level/tile_code.h"
#include "levels/route.h"

namespace levels {

namespace fs = std::filesystem;

namespace {

// Printed on err when no command and argument count match, and after an unknown route option. Both
// cases return status 2.
constexpr const char* kUsage =
    "usage: brambulon-levels compile SOURCE_DIR OUT.lev     sources (SOURCE_DIR/levelset.txt) to a level set\n"
    "       brambulon-levels decompile FILE.lev OUT_DIR     a level set back to sources\n"
    "       brambulon-levels list FILE.lev                  the levels with their size, tile set and contents\n"
    "       brambulon-levels check SET                      what must not be in the levels of SET: a level set\n"
    "                                                       file, a source folder or one .level source\n"
    "       brambulon-levels route [--speed S] [--lag MS] [--level FILE.level | --from ROW COL] [--out FILE]\n"
    "                              ROUTE...\n"
    "                                                       a route (\"R5 D2 take-left wait 400\", or @FILE) as\n"
    "                                                       input-script lines, from the level's start\n"
    "       brambulon-levels par TABLE.md OUT.par           the par column of a level table (as in\n"
    "                                                       data/levels/README.md) as a par file\n";

struct CodeGroup {
    const char* label;
    std::int32_t first, last;
};

// The codes that shape play, in the order they are listed.
constexpr CodeGroup kGroups[] = {
    {"infotrons", level::Infotron, level::Infotron},
    {"enemies-A", level::EnemyStartA, level::EnemyStartA},
    {"enemies-B", level::EnemyStartB, level::EnemyStartB},
    {"boulders", level::Boulder, level::Boulder},
    {"bombs", level::BombItem, level::BombItem},
    {"crates", level::ExplosiveCrate, level::ExplosiveCrate},
    {"barrels", level::ExplosiveBarrel, level::ExplosiveBarrel},
    {"lives", level::LifeItem, level::LifeItem},
    {"repellers", level::RepellerRight, level::RepellerLeft},
    {"ports", level::PortRight, level::PortUp},
    {"detonators", level::Detonator, level::DetonatorOnce},
    {"zappers", level::Zapper, level::Zapper},
    {"fans", level::FanLeft, level::FanRight},
    {"exits", level::Exit, level::Exit},
};

// One level to check: its record, or why its source does not compile.
struct CheckedLevel {
    std::optional<level::LevelRecord> record;
    std::string error;
};

// A folder is read through levelset.txt, a .level path is read as one source, and any other path
// as a set file. Only SourceError is caught per level. An unreadable levelset.txt or a set file
// the reader refuses throws out to RunLevelsTool, which fails the whole check.
std::vector<CheckedLevel> LevelsToCheck(const fs::path& path) {
    std::vector<CheckedLevel> levels;
    auto parse = [&](const fs::path& file) {
        try {
            levels.push_back({level::ParseLevelSource(level::ReadSourceText(file), file.string()), ""});
        } catch (const level::SourceError& e) {
            levels.push_back({std::nullopt, e.what()});
        }
    };
    if (fs::is_directory(path)) {
        // Each source on its own, so that one that does not compile hides none of the others.
        const fs::path set_path = path / level::kSetFileName;
        for (const std::string& file : level::ParseSetSource(level::ReadSourceText(set_path), set_path.string()).LevelFiles)
            parse(path / file);
    } else if (path.extension() == ".level") {
        parse(path);
    } else {
        const std::string name = path.filename().string();
        for (level::LevelRecord& record : level::ReadLevelSet(level::ReadLevelSetFile(path.string(), name), name).Levels)
            levels.push_back({std::move(record), ""});
    }
    return levels;
}

// Accepts only a whole number from 1 to 1000000. stol's exceptions are swallowed so every bad
// value reaches the one message below. For example, '12ms' stops at used = 2 and is refused.
std::int32_t Int(const std::vector<std::string>& args, std::size_t i, const char* what) {
    if (i >= args.size()) throw std::invalid_argument(std::string(what) + " needs a number");
    try {
        std::size_t used = 0;
        const long value = std::stol(args[i], &used);
        if (used == args[i].size() && value >= 1 && value <= 1000000) return static_cast<std::int32_t>(value);
    } catch (const std::exception&) {
    }
    throw std::invalid_argument(std::string(what) + " '" + args[i] + "' is not a number from 1 to 1000000");
}

// Options are read in order, so a later --from or --level overrides an earlier start. --out or
// --level with nothing after it falls to the unknown-option branch. Every argument after the
// options is route text.
int Route(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    RouteSettings settings;
    std::string route, out_file;
    std::size_t i = 1;
    for (; i < args.size() && args[i].starts_with("--"); ++i) {
        if (args[i] == "--speed") {
            settings.Speed = Int(args, ++i, "--speed");
        } else if (args[i] == "--lag") {
            settings.LagMs = Int(args, ++i, "--lag");
        } else if (args[i] == "--from") {
            settings.StartRow = Int(args, ++i, "--from");
            settings.StartCol = Int(args, ++i, "--from");
        } else if (args[i] == "--out" && i + 1 < args.size()) {
            out_file = args[++i];
        } else if (args[i] == "--level" && i + 1 < args.size()) {
            const std::string& file = args[++i];
            const level::LevelRecord l = level::ParseLevelSource(level::ReadSourceText(file), file);
            // StartX and StartY count kCellSize units per cell. Integer division truncates to the
            // cell the start lies in.
            settings.StartRow = l.StartY / level::kCellSize;
            settings.StartCol = l.StartX / level::kCellSize;
        } else {
            err << "brambulon-levels: route: unknown option " << args[i] << "\n" << kUsage;
            return 2;
        }
    }
    for (; i < args.size(); ++i) {
        // @FILE is replaced by that file's text. The newline after each piece ends any # comment
        // there, so it cannot swallow the next argument.
        route += args[i].starts_with("@") ? level::ReadSourceText(args[i].substr(1)) : args[i];
        route += "\n";
    }
    const std::string lines = "# route at Speed " + std::to_string(settings.Speed) + ", frames of " +
                              std::to_string(settings.LagMs) + " ms, from row " + std::to_string(settings.StartRow) +
                              ", column " + std::to_string(settings.StartCol) + "\n" + RouteToScript(route, settings);
    if (out_file.empty()) out << lines;
    else kit::WriteFileAtomically(out_file, lines);
    return 0;
}

}  // namespace

// Levels are numbered from 1 in LevelsToCheck's order. A failed compile counts as one fault, and
// each CheckLevel problem counts as one fault. Example: two problems in level 3 and a compile
// error in level 5 give '3 faults in 2 levels' and status 1.
int CheckLevels(const fs::path& path, std::ostream& out) {
    const std::vector<CheckedLevel> levels = LevelsToCheck(path);
    int faults = 0, faulty_levels = 0;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const std::string number = "level " + std::to_string(k + 1);
        if (!levels[k].record) {
            out << number << ": " << levels[k].error << "\n";
            ++faults;
            ++faulty_levels;
            continue;
        }
        const std::vector<level::LevelProblem> problems = level::CheckLevel(*levels[k].record);
        for (const level::LevelProblem& p : problems)
            out << number << " \"" << levels[k].record->Title << "\": " << p.Text << "\n";
        faults += static_cast<int>(problems.size());
        // A level adds 1 to faulty_levels however many problems it has.
        faulty_levels += !problems.empty();
    }
    const std::string checked = std::to_string(levels.size()) + (levels.size() == 1 ? " level" : " levels");
    if (faults == 0) {
        out << checked << " checked: no faults\n";
        return 0;
    }
    out << checked << " checked: " << faults << (faults == 1 ? " fault" : " faults") << " in " << faulty_levels
        << (faulty_levels == 1 ? " level" : " levels") << "\n";
    return 1;
}

std::string ListLevels(const level::LevelSetRecord& set) {
    std::ostringstream out;
    out << "\"" << set.Title << "\": " << set.Levels.size() << " levels\n";
    for (std::size_t k = 0; k < set.Levels.size(); ++k) {
        const level::LevelRecord& l = set.Levels[k];
        std::array<int, std::size(kGroups)> counts{};
        // Each cell is tested against every group's inclusive code range.
        for (const level::StoredCell& c : l.Cells)
            for (std::size_t g = 0; g < counts.size(); ++g)
                if (c.Code >= kGroups[g].first && c.Code <= kGroups[g].last) ++counts[g];
        // This depends on infotrons staying first in kGroups.
        const int infotrons = counts[0];  // the first group
        char head[160];
        // snprintf cuts the head at 160 bytes, so a very long tile-set name shortens the line. A
        // quota of 0 prints 'all N'. Any other quota prints quota/total, e.g. '30/42'.
        std::snprintf(head, sizeof head, "%3zu  %2d x %-2d  %-14s needs %-7s", k + 1, l.Width, l.Height,
                      l.TileSetName.c_str(),
                      (l.InfotronQuota == 0 ? "all " + std::to_string(infotrons)
                                            : std::to_string(l.InfotronQuota) + "/" + std::to_string(infotrons))
                          .c_str());
        out << head << " \"" << l.Title << "\"";
        for (std::size_t g = 0; g < counts.size(); ++g)
            if (counts[g] > 0) out << "  " << kGroups[g].label << " " << counts[g];
        out << "\n";
    }
    return out.str();
}

// Each command needs an exact argument count, except route, which needs at least two. A wrong
// count reaches the usage text and status 2, not the catch.
int RunLevelsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::string command = args.empty() ? "" : args[0];
    try {
        if (command == "compile" && args.size() == 3) {
            const level::LevelSetRecord set = level::ReadLevelSources(args[1]);
            const std::vector<std::uint8_t> bytes = level::WriteLevelSet(set);
            // The game's own reader must take what was written, and give the same levels back.
            const std::string name = fs::path(args[2]).filename().string();
            // Reading the bytes back through the game's reader catches any level the writer and
            // reader disagree on. The file is written only after this check passes.
            if (level::ReadLevelSet(bytes, name) != set) throw std::logic_error(name + ": does not read back as written");
            kit::WriteFileAtomically(args[2], std::span<const std::uint8_t>(bytes));
            out << "wrote " << args[2] << ": " << set.Levels.size() << " levels, " << bytes.size() << " bytes\n";
            return 0;
        }
        if (command == "decompile" && args.size() == 3) {
            const std::string name = fs::path(args[1]).filename().string();
            const std::vector<std::uint8_t> bytes = level::ReadLevelSetFile(args[1], name);
            const level::LevelSetRecord set = level::ReadLevelSet(bytes, name);
            level::WriteLevelSources(set, args[2]);
            out << "wrote " << set.Levels.size() << " levels to " << args[2] << "\n";
            // The standard layout is written again and its bytes compared with the file, which
            // shows when the same levels sit in another layout. This is only a note, since the
            // sources are already written.
            if (level::WriteLevelSet(set) != bytes)
                err << "note: " << name
                    << " is not in the standard layout (records shared, out of order or with bytes no level uses);"
                       " compiling the sources gives the same levels, not the same bytes\n";
            return 0;
        }
        if (command == "par" && args.size() == 3) {
            const level::ParTimes par = level::ParTimesFromTable(level::ReadSourceText(args[1]));
            const std::string text =
                level::FormatParTimes(par, "Par times, made by brambulon-levels par from " +
                                               fs::path(args[1]).filename().string());
            kit::WriteFileAtomically(args[2], std::string_view(text));
            out << "wrote " << args[2] << "\n";
            return 0;
        }
        // check and route return their own status: 1 for faults, 2 for an unknown route option.
        if (command == "check" && args.size() == 2) return CheckLevels(args[1], out);
        if (command == "route" && args.size() >= 2) return Route(args, out, err);
        if (command == "list" && args.size() == 2) {
            const std::string name = fs::path(args[1]).filename().string();
            out << ListLevels(level::ReadLevelSet(level::ReadLevelSetFile(args[1], name), name));
            return 0;
        }
    } catch (const std::exception& e) {
        // Any failure, from reading, a source error or the read-back mismatch, ends here with
        // status 1.
        err << "brambulon-levels: " << e.what() << "\n";
        return 1;
    }
    err << kUsage;
    return 2;
}

}  // namespace levels
