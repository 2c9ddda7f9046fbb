// Seeded random edits of a level-set document, of every kind the document has, for the undo tests of the model
// and of the editor's screen.
#pragma once

#include <random>
#include <string>

#include "editor/level_document.h"
#include "level/level_checks.h"
#include "level/level_source.h"
#include "level/tile_code.h"

namespace editor_testing {

// One random edit of any kind; false when it was refused or changed nothing.
inline bool RandomEdit(editor::LevelDocument& doc, std::mt19937& rng) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const level::LevelRecord& l = doc.Level();
    auto row = [&] { return pick(0, l.Height + 1); };  // now and then just off the level
    auto col = [&] { return pick(0, l.Width + 1); };
    auto code = [&] {
        // Mostly codes a level may hold, now and then one that is refused.
        for (;;) {
            const int c = pick(-1, 85);
            if (level::IsLevelCode(c) || pick(0, 9) == 0) return c;
        }
    };
    switch (pick(0, 19)) {
    case 0:
    case 1:
    case 2: {
        const bool ok = doc.BeginStroke(code());
        for (int n = pick(1, 30); n > 0; --n) doc.PaintCell(row(), col());
        doc.EndStroke();
        return ok;
    }
    case 3: return doc.Line(row(), col(), row(), col(), code());
    case 4: return doc.Rectangle(editor::CellRect{row(), col(), pick(0, 8), pick(0, 8)}, code(), pick(0, 1) == 1);
    case 5: return doc.FloodFill(row(), col(), code());
    case 6: doc.Copy(editor::CellRect{row(), col(), pick(1, 6), pick(1, 6)}); return doc.Paste(row(), col());
    case 7: return doc.Cut(editor::CellRect{row(), col(), pick(1, 5), pick(1, 5)});
    case 8: {
        editor::CellRect sel{row(), col(), pick(1, 5), pick(1, 5)};
        return doc.TurnSelection(sel, static_cast<editor::Turn>(pick(0, 3)));
    }
    case 9: return doc.TurnWholeLevel(static_cast<editor::Turn>(pick(0, 3)));
    case 10: return doc.Resize(pick(-2, 30), pick(-2, 30));
    case 11: return doc.SetName("Level " + std::to_string(pick(0, 99)));
    case 12: return doc.SetInfotronsNeeded(pick(-5, 40));
    case 13: return doc.SetStart(row(), col());
    case 14: return doc.SetTileSet(pick(0, 1) ? "computer.dxg" : "reactor.dxg");
    case 15: return pick(0, 1) ? doc.InsertLevel() : doc.DuplicateLevel();
    case 16: return doc.DeleteLevel();
    case 17: return pick(0, 1) ? doc.MoveLevelUp() : doc.MoveLevelDown();
    case 18: doc.GoTo(pick(0, doc.LevelCount() + 1)); return false;  // showing another level is no edit
    default: {
        level::LevelRecord other = editor::LevelDocument::NewLevel("computer.dxg");
        other.Title = "Pasted " + std::to_string(pick(0, 9));
        doc.PasteLevelText(level::FormatLevelSource(other));
        return true;
    }
    }
}

}  // namespace editor_testing
