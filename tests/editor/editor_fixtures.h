// Documents drawn as text for the editor tests, and the maps they hold read back as text.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/level_document.h"
#include "level/legend.h"
#include "level/level_source.h"
#include "level/level_set_fixtures.h"

namespace editor_testing {

// A document whose one level is drawn by `rows` (the legend of the level sources, '@' the start), pasted as
// text over the new level: its history holds that one step.
inline editor::LevelDocument DocumentWith(const std::vector<std::string>& rows, std::int32_t quota = 0) {
    editor::LevelDocument doc;
    auto l = level_testing::LevelFromRows(rows, "computer.dxg");
    l.InfotronQuota = quota;
    doc.PasteLevelText(level::FormatLevelSource(l));
    return doc;
}

// The map of the level shown, one string a row (the start not marked).
inline std::vector<std::string> Rows(const editor::LevelDocument& doc) {
    const level::LevelRecord& l = doc.Level();
    std::vector<std::string> rows;
    for (int r = 1; r <= l.Height; ++r) {
        std::string row;
        for (int c = 1; c <= l.Width; ++c) {
            const auto ch = level::CharOfCode(l.Cell(r, c).Code);
            row += ch ? *ch : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// A fresh folder, removed with everything in it when the object goes.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brambulon-editor-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchDir() { std::filesystem::remove_all(path_); }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace editor_testing
