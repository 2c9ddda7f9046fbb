#include "levels/levels_tool.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "kit/atomic_file.h"
#include "level/level_error.h"
#include "level/level_set_reader.h"
#include "level/level_set_writer.h"
#include "level/level_source.h"
#include "level/tile_code.h"

namespace levels {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: brambulon-levels compile SOURCE_DIR OUT.lev     sources (SOURCE_DIR/levelset.txt) to a level set\n"
    "       brambulon-levels decompile FILE.lev OUT_DIR     a level set back to sources\n"
    "       brambulon-levels list FILE.lev                  the levels with their size, tile set and contents\n";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw level::SourceError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) { kit::WriteFileAtomically(path.string(), bytes); }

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

}  // namespace

level::LevelSetRecord CompileSources(const fs::path& dir) {
    const fs::path set_path = dir / level::kSetFileName;
    const level::SetSource source = level::ParseSetSource(ReadText(set_path), set_path.string());
    level::LevelSetRecord set;
    set.Title = source.Title;
    set.Reserved = source.Reserved;
    for (const std::string& file : source.LevelFiles) {
        const fs::path path = dir / file;
        set.Levels.push_back(level::ParseLevelSource(ReadText(path), path.string()));
    }
    return set;
}

void WriteSources(const level::LevelSetRecord& set, const fs::path& dir) {
    fs::create_directories(dir);
    level::SetSource source;
    source.Title = set.Title;
    source.Reserved = set.Reserved;
    for (std::size_t k = 0; k < set.Levels.size(); ++k) {
        // The last level is never played (choosing it shows the closing page): it stands for the end of the set,
        // and keeps its name while levels are added before it.
        const bool last = k + 1 == set.Levels.size();
        const std::string file = last ? std::string(level::kEndLevelFileName)
                                      : level::LevelFileName(static_cast<int>(k + 1), set.Levels[k].Title);
        WriteFileAtomically(dir / file, level::FormatLevelSource(set.Levels[k]));
        source.LevelFiles.push_back(file);
    }
    WriteFileAtomically(dir / level::kSetFileName, level::FormatSetSource(source));
}

std::string ListLevels(const level::LevelSetRecord& set) {
    std::ostringstream out;
    out << "\"" << set.Title << "\": " << set.Levels.size() << " levels\n";
    for (std::size_t k = 0; k < set.Levels.size(); ++k) {
        const level::LevelRecord& l = set.Levels[k];
        std::array<int, std::size(kGroups)> counts{};
        for (const level::StoredCell& c : l.Cells)
            for (std::size_t g = 0; g < counts.size(); ++g)
                if (c.Code >= kGroups[g].first && c.Code <= kGroups[g].last) ++counts[g];
        const int infotrons = counts[0];  // the first group
        char head[160];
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

int RunLevelsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::string command = args.empty() ? "" : args[0];
    try {
        if (command == "compile" && args.size() == 3) {
            const level::LevelSetRecord set = CompileSources(args[1]);
            const std::vector<std::uint8_t> bytes = level::WriteLevelSet(set);
            // The game's own reader must take what was written, and give the same levels back.
            const std::string name = fs::path(args[2]).filename().string();
            if (level::ReadLevelSet(bytes, name) != set) throw std::logic_error(name + ": does not read back as written");
            kit::WriteFileAtomically(args[2], std::span<const std::uint8_t>(bytes));
            out << "wrote " << args[2] << ": " << set.Levels.size() << " levels, " << bytes.size() << " bytes\n";
            return 0;
        }
        if (command == "decompile" && args.size() == 3) {
            const std::string name = fs::path(args[1]).filename().string();
            const std::vector<std::uint8_t> bytes = level::ReadLevelSetFile(args[1], name);
            const level::LevelSetRecord set = level::ReadLevelSet(bytes, name);
            WriteSources(set, args[2]);
            out << "wrote " << set.Levels.size() << " levels to " << args[2] << "\n";
            if (level::WriteLevelSet(set) != bytes)
                err << "note: " << name
                    << " is not in the standard layout (records shared, out of order or with bytes no level uses);"
                       " compiling the sources gives the same levels, not the same bytes\n";
            return 0;
        }
        if (command == "list" && args.size() == 2) {
            const std::string name = fs::path(args[1]).filename().string();
            out << ListLevels(level::ReadLevelSet(level::ReadLevelSetFile(args[1], name), name));
            return 0;
        }
    } catch (const std::exception& e) {
        err << "brambulon-levels: " << e.what() << "\n";
        return 1;
    }
    err << kUsage;
    return 2;
}

}  // namespace levels
