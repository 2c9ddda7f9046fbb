// The level editor's document: a level set being edited, the level shown, the file it came from and whether it
// has changed since it was read or saved; every edit one step of an undo history.
//
// The document never holds a level the game's reader refuses: sides stay 1..99 (a level read with a side of 0
// is kept as read until it is resized), names and tile sets fit their 255 bytes and a tile set is a plain file
// name, no more than 100 enemy markers and 100 levels, and only codes a level may hold are painted. An edit
// that would break a limit is refused (it returns false and changes nothing) or clamped, as each one says.
// Levels are numbered 1..LevelCount(), as the game numbers them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/edit_history.h"
#include "editor/level_solutions.h"
#include "editor/turns.h"
#include "level/level_checks.h"
#include "level/level_record.h"

namespace editor {

// A block of cells: rows Row..Row + Height - 1, columns Col..Col + Width - 1.
struct CellRect {
    std::int32_t Row = 1, Col = 1, Height = 0, Width = 0;
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

// Cells copied from a level, row by row.
struct Clip {
    std::int32_t Width = 0, Height = 0;
    std::vector<level::StoredCell> Cells;
};

class LevelDocument {
public:
    // A document of one new level, read from no file.
    LevelDocument();

    // Reads the level-set file at `path` (throws LevelError as the game's reader does; the document is then
    // unchanged). The history starts empty and nothing is unsaved. A set of no levels gets one new level.
    void Load(const std::string& path);
    // Writes the level-set file to `path` atomically and, when sources_dir is not empty, each level's text source
    // and levelset.txt there, with the solution of every level whose solution is not stale. Throws FileError (or
    // SourceError for the sources) when a file cannot be written.
    // The document then comes from `path` and nothing is unsaved; the history stays.
    void Save(const std::string& path, const std::filesystem::path& sources_dir);
    const std::string& Path() const { return path_; }
    bool Unsaved() const { return history_.StateId() != saved_state_ || solution_unsaved_; }

    // The set and the level shown.
    const level::LevelSetRecord& Set() const { return set_; }
    std::int32_t LevelCount() const { return static_cast<std::int32_t>(set_.Levels.size()); }
    std::int32_t Current() const { return current_; }
    const level::LevelRecord& Level() const { return set_.Levels[static_cast<std::size_t>(current_ - 1)]; }

    // Showing another level changes nothing of the set. False when there is no such level.
    bool GoTo(std::int32_t k);
    bool Previous() { return GoTo(current_ - 1); }
    bool Next() { return GoTo(current_ + 1); }

    // Each one step, the level they leave shown named: a new level (NewLevel) or a copy of the one shown after
    // it, both refused at 100 levels; the one shown deleted (never the last one); the one shown moved one place.
    bool InsertLevel();
    bool DuplicateLevel();
    bool DeleteLevel();
    bool MoveLevelUp();
    bool MoveLevelDown();

    // A stroke of the brush: every cell painted between Begin and End is one step. A code no level may hold is
    // refused at Begin (false), and the cells of the stroke are then left alone.
    bool BeginStroke(std::int32_t code);
    void PaintCell(std::int32_t row, std::int32_t col);
    // The stroke's cells along a line, each end included: a drag that jumped several cells between two points.
    void PaintLine(std::int32_t row0, std::int32_t col0, std::int32_t row1, std::int32_t col1);
    void EndStroke();
    bool StrokeOpen() const { return history_.CellsOpen(); }

    // Each one step; cells outside the level are left out. Painting writes a fresh tile (layer 100, no pattern
    // base, spare 0), and an enemy marker beyond the 100th is left unpainted.
    bool Line(std::int32_t row0, std::int32_t col0, std::int32_t row1, std::int32_t col1, std::int32_t code);
    bool Rectangle(CellRect rect, std::int32_t code, bool filled);
    // The cells of the same code joined to (row, col) through their four sides.
    bool FloodFill(std::int32_t row, std::int32_t col, std::int32_t code);
    // The code at (row, col); -1 outside the level.
    std::int32_t Pick(std::int32_t row, std::int32_t col) const;

    // The selection's cells (clipped to the level) kept on the clipboard; Cut also empties them (one step);
    // Paste lays the clipboard with its top left at (row, col) (one step).
    void Copy(CellRect rect);
    bool Cut(CellRect rect);
    bool Paste(std::int32_t row, std::int32_t col);
    const Clip& Clipboard() const { return clip_; }

    // The selection's cells turned in place (one step). A quarter turn of a block that is not square lays it
    // from the same top left with its sides swapped, clipped to the level, and empties the cells it leaves;
    // `rect` becomes the block it now covers. The start stays where it is.
    bool TurnSelection(CellRect& rect, Turn turn);
    // The whole level turned, start and all (one step).
    bool TurnWholeLevel(Turn turn);

    // Properties, each one step when it changes something. The name is cut to 255 bytes; a tile set that is not a
    // plain file name of at most 255 bytes is refused; infotrons needed are clamped to 0..9801 (0: all of them);
    // the start is refused outside the level; sides are clamped to 1..99, keeping the cells that fit (new ones
    // empty) and moving a start that no longer fits to the nearest cell.
    bool SetName(std::string_view name);
    bool SetTileSet(std::string_view tile_set);
    bool SetInfotronsNeeded(std::int32_t quota);
    bool SetStart(std::int32_t row, std::int32_t col);
    bool Resize(std::int32_t width, std::int32_t height);

    // The level shown as its text source, and a text source read in its place (one step). Text that does not
    // read, or a level with a side of 0, throws SourceError and changes nothing.
    std::string LevelText() const;
    void PasteLevelText(std::string_view text);

    // Undo and redo show the level the step changed. False when there is nothing to undo or redo.
    bool Undo();
    bool Redo();
    std::size_t UndoDepth() const { return history_.UndoDepth(); }
    std::size_t RedoDepth() const { return history_.RedoDepth(); }

    // The fingerprint of the level shown (level::LevelHash).
    std::uint64_t Hash() const;

    // A solution kept for the level shown, in place of one kept before. It goes with its level when levels are
    // inserted, moved or deleted (a deleted level's goes for good, undo or not); keeping one is no step of the
    // history but leaves the document unsaved until the next save.
    void KeepSolution(LevelSolution solution);
    // The solution kept for level k, or for the level shown; null when there is none.
    const LevelSolution* SolutionOf(std::int32_t k) const;
    const LevelSolution* Solution() const { return SolutionOf(current_); }
    // The level shown differs from the one its solution won (an undo back to it makes the solution good again).
    bool SolutionStale() const;

    // The checks' warnings on the level shown; they never block a save.
    std::vector<level::LevelProblem> Warnings() const { return level::CheckLevel(Level()); }

    // A sensible level to start from: 20 x 12, empty, the start at the top left and an exit at the top right with
    // open ground below it, on the given tile set. The game frames every level itself.
    static level::LevelRecord NewLevel(const std::string& tile_set);
    // The level with its sides set to width x height: the cells that fit kept, new ones empty, a start in the
    // playable cells that no longer fits moved to the nearest cell's centre.
    static level::LevelRecord ResizedLevel(const level::LevelRecord& level, std::int32_t width, std::int32_t height);
    // The folder Save writes a set's sources to by choice: beside the file, named after it ("Mine.lev":
    // "Mine-levels").
    static std::filesystem::path SourcesFolderFor(const std::string& set_path);

private:
    level::LevelRecord& Edited() { return set_.Levels[static_cast<std::size_t>(current_ - 1)]; }
    void Show(std::int32_t k);
    void CountMarkers();

    // A step of cell changes: Open, Set each cell, Close (true when anything changed). A stroke is one too.
    void OpenCells();
    void SetCell(std::int32_t row, std::int32_t col, const level::StoredCell& cell);
    bool CloseCells();
    void ApplyCell(std::uint32_t index, const level::StoredCell& cell);

    LevelProperties Properties() const;
    void ApplyProperties(const LevelProperties& p);
    bool ChangeProperties(const LevelProperties& p);
    void PushLevelStep(StepKind kind, std::int32_t at, const level::LevelRecord& record);
    void InsertAt(std::int32_t at, level::LevelRecord record);
    void RemoveAt(std::int32_t at);
    void MoveTo(std::int32_t from, std::int32_t to);
    bool Move(std::int32_t to);

    level::LevelSetRecord set_;
    std::int32_t current_ = 1;
    std::string path_;
    EditHistory history_;
    std::uint64_t saved_state_ = 0;
    Clip clip_;
    std::vector<std::optional<LevelSolution>> solutions_;  // level k's at index k - 1
    bool solution_unsaved_ = false;

    std::int32_t markers_ = 0;  // enemy markers of the level shown
    level::StoredCell brush_{};
    // The cells touched by the open cell step: a touched cell's stamp_ equals stamp_serial_, and its touch_ holds
    // its change's serial. Both have room for the largest level and are allocated once.
    std::vector<std::uint32_t> stamp_;
    std::vector<std::uint64_t> touch_;
    std::uint32_t stamp_serial_ = 0;
    std::uint64_t open_state_ = 0;
    bool limit_markers_ = true;  // off while an edit that checked its own total writes its cells
    // Room for a block of the largest level, for fills and turns.
    std::vector<level::StoredCell> scratch_in_, scratch_out_;
    std::vector<std::uint32_t> queue_;
    std::vector<std::uint8_t> seen_;
};

}  // namespace editor
