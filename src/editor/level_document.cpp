/*
 * Holds the level set, the level shown and a solution slot per level side by side, and records
 * every edit on an EditHistory so Undo and Redo can replay it. Each edit first ends an open
 * stroke, pushes its step, then changes the set; Undo and Redo read a step back and apply its
 * inverse or the same change, showing the level it touched. Show clamps the shown number and
 * recounts enemy markers, and saved_state_ compared with the history's state id tells whether
 * anything is unsaved.
 */
#include "editor/level_document.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "level/level_hash.h"
#include "kit/atomic_file.h"
#include "level/level.h"
#include "level/level_set.h"
#include "level/level_set_reader.h"
#include "level/level_set_writer.h"
#include "level/level_source.h"
#include "level/level_source_files.h"
#include "level/tile_code.h"

namespace editor {

namespace {

// The tile set of a level made when there is none to follow.
constexpr const char* kDefaultTileSet = "computer.dxg";
constexpr std::int32_t kNewWidth = 20;
constexpr std::int32_t kNewHeight = 12;
constexpr std::size_t kMaxText = 255;  // a short string of the file
// The cells of a level at the largest side, used to size the fill and turn buffers once.
constexpr std::size_t kLargestLevel = std::size_t{level::kMaxSide} * level::kMaxSide;

// The point at the middle of a 1-based cell: index 1 gives kCellSize plus half of it.
std::int32_t CellCentre(std::int32_t index) { return index * level::kCellSize + level::kCellSize / 2; }

}  // namespace

// Buffers are allocated for the largest level up front, so later fills and turns need no
// allocation.
LevelDocument::LevelDocument()
    : stamp_(kLargestLevel, 0), touch_(kLargestLevel, 0), scratch_in_(kLargestLevel), scratch_out_(kLargestLevel),
      seen_(kLargestLevel, 0) {
    queue_.reserve(kLargestLevel);
    set_.Title = "New levels";
    set_.Levels.push_back(NewLevel(kDefaultTileSet));
    solutions_.resize(1);
    Show(1);
    // Clearing after the first Show gives the new document a state id, which becomes the saved
    // state, so a fresh document starts not unsaved.
    history_.Clear();
    saved_state_ = history_.StateId();
}

level::LevelRecord LevelDocument::NewLevel(const std::string& tile_set) {
    level::LevelRecord l;
    l.TileSetName = tile_set;
    l.Title = "New level";
    l.Width = kNewWidth;
    l.Height = kNewHeight;
    l.Cells.assign(static_cast<std::size_t>(kNewWidth * kNewHeight),
                   level::StoredCell{level::Empty, 0, level::LayerBelow, 0});
    l.StartX = CellCentre(1);
    l.StartY = CellCentre(1);
    // Row 1, last column: the exit at the top right.
    l.Cell(1, kNewWidth).Code = level::Exit;
    return l;
}

level::LevelRecord LevelDocument::ResizedLevel(const level::LevelRecord& old, std::int32_t width, std::int32_t height) {
    level::LevelRecord l = old;
    l.Width = width;
    l.Height = height;
    // Every cell is set empty first and then the overlap of old and new sides copied, so shrinking
    // drops the far rows and columns and growing leaves the new ones empty.
    l.Cells.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                   level::StoredCell{level::Empty, 0, level::LayerBelow, 0});
    for (std::int32_t r = 1; r <= std::min(height, old.Height); ++r)
        for (std::int32_t c = 1; c <= std::min(width, old.Width); ++c) l.Cell(r, c) = old.Cell(r, c);
    // Only a start that was inside the old level and falls outside the new one moves, to the
    // nearest kept column and row. Example: a start in column 30 after a resize to width 20 moves
    // to the centre of column 20.
    if (level::StartInPlayableCells(old.StartX, old.StartY, old.Width, old.Height) &&
        !level::StartInPlayableCells(old.StartX, old.StartY, width, height)) {
        const level::CellPos at = level::CellOfPoint(old.StartX, old.StartY);
        l.StartX = CellCentre(std::min(at.Col, width));
        l.StartY = CellCentre(std::min(at.Row, height));
    }
    return l;
}

std::filesystem::path LevelDocument::SourcesFolderFor(const std::string& set_path) {
    const std::filesystem::path p(set_path);
    return p.parent_path() / (p.stem().string() + "-levels");
}

void LevelDocument::Load(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    level::LevelSetRecord set = level::ReadLevelSet(level::ReadLevelSetFile(path, name), name);
    // An open stroke is closed on the old set before that set is replaced.
    EndStroke();
    const bool empty = set.Levels.empty();
    if (empty) set.Levels.push_back(NewLevel(kDefaultTileSet));
    set_ = std::move(set);
    // Solutions are not read from the file; every level starts with none.
    solutions_.assign(set_.Levels.size(), std::nullopt);
    solution_unsaved_ = false;
    path_ = path;
    history_.Clear();
    // A set of no levels got one that is not in its file.
    saved_state_ = empty ? 0 : history_.StateId();
    Show(1);
}

void LevelDocument::Save(const std::string& path, const std::filesystem::path& sources_dir) {
    EndStroke();
    const std::vector<std::uint8_t> bytes = level::WriteLevelSet(set_);
    const std::string name = std::filesystem::path(path).filename().string();
    // The document keeps every limit of the reader; a set it would refuse is a fault of the editor, caught here
    // before anything is written.
    if (level::ReadLevelSet(bytes, name) != set_) throw std::logic_error(name + ": does not read back as written");
    kit::WriteFileAtomically(path, std::span<const std::uint8_t>(bytes));
    if (!sources_dir.empty()) {
        level::WriteLevelSources(set_, sources_dir);
        for (std::int32_t k = 1; k <= LevelCount(); ++k) {
            const level::LevelRecord& l = set_.Levels[static_cast<std::size_t>(k - 1)];
            const LevelSolution* solution = SolutionOf(k);
            if (solution && solution->LevelHash == level::LevelHash(l))
                WriteSolution(sources_dir, k, LevelCount(), l.Title, *solution);
        }
    }
    path_ = path;
    // The saved state is the history's present id, so undoing past it makes the document unsaved
    // and redoing back to it makes it saved again.
    saved_state_ = history_.StateId();
    solution_unsaved_ = false;
}

void LevelDocument::KeepSolution(LevelSolution solution) {
    solutions_[static_cast<std::size_t>(current_ - 1)] = std::move(solution);
    solution_unsaved_ = true;
}

const LevelSolution* LevelDocument::SolutionOf(std::int32_t k) const {
    if (k < 1 || k > LevelCount()) return nullptr;
    const std::optional<LevelSolution>& s = solutions_[static_cast<std::size_t>(k - 1)];
    return s ? &*s : nullptr;
}

bool LevelDocument::SolutionStale() const {
    const LevelSolution* s = Solution();
    return s && s->LevelHash != Hash();
}

std::uint64_t LevelDocument::Hash() const { return level::LevelHash(Level()); }

void LevelDocument::Show(std::int32_t k) {
    // Clamping keeps current_ valid after a removal at the end: removing the last of 5 levels
    // shows level 4.
    current_ = std::clamp(k, 1, LevelCount());
    CountMarkers();
}

void LevelDocument::CountMarkers() {
    markers_ = 0;
    for (const level::StoredCell& c : Level().Cells) markers_ += level::IsEnemyMarker(c.Code);
}

bool LevelDocument::GoTo(std::int32_t k) {
    if (k < 1 || k > LevelCount()) return false;
    EndStroke();
    Show(k);
    return true;
}

// The set.

void LevelDocument::InsertAt(std::int32_t at, level::LevelRecord record) {
    set_.Levels.insert(set_.Levels.begin() + (at - 1), std::move(record));
    solutions_.insert(solutions_.begin() + (at - 1), std::nullopt);
    Show(at);
}

void LevelDocument::RemoveAt(std::int32_t at) {
    set_.Levels.erase(set_.Levels.begin() + (at - 1));
    solutions_.erase(solutions_.begin() + (at - 1));
    Show(at);
}

void LevelDocument::MoveTo(std::int32_t from, std::int32_t to) {
    auto turn = [&](auto& items) {
        // Both lists are rotated alike so solutions stay with their levels. Example: from 2 to 4
        // rotates items 2..4 left, so item 2 ends at 4 and items 3 and 4 move up one.
        if (from < to) std::rotate(items.begin() + (from - 1), items.begin() + from, items.begin() + to);
        else std::rotate(items.begin() + (to - 1), items.begin() + (from - 1), items.begin() + from);
    };
    turn(set_.Levels);
    turn(solutions_);
    Show(to);
}

void LevelDocument::PushLevelStep(StepKind kind, std::int32_t at, const level::LevelRecord& record) {
    Step step;
    step.Kind = kind;
    step.Level = at;
    // The step keeps a whole copy of the level, so an undone delete or a redone insert restores it
    // entirely.
    step.Old = std::make_shared<const level::LevelRecord>(record);
    history_.Push(std::move(step));
}

bool LevelDocument::InsertLevel() {
    if (LevelCount() >= level::kMaxLevels) return false;
    EndStroke();
    const std::string& tile_set = Level().TileSetName;
    // A tile set that is not a plain file name is not carried over to the new level.
    level::LevelRecord l = NewLevel(level::IsPlainFileName(tile_set) ? tile_set : kDefaultTileSet);
    // The step is pushed before the insert; its Level is where the new level goes, one after the
    // level shown.
    PushLevelStep(StepKind::Insert, current_ + 1, l);
    InsertAt(current_ + 1, std::move(l));
    return true;
}

bool LevelDocument::DuplicateLevel() {
    if (LevelCount() >= level::kMaxLevels) return false;
    EndStroke();
    // InsertAt takes its record by value, so Level() is copied before the vector grows.
    PushLevelStep(StepKind::Insert, current_ + 1, Level());
    InsertAt(current_ + 1, Level());
    return true;
}

bool LevelDocument::DeleteLevel() {
    // The last level can never be deleted, so the set never becomes empty.
    if (LevelCount() <= 1) return false;
    EndStroke();
    PushLevelStep(StepKind::Delete, current_, Level());
    RemoveAt(current_);
    return true;
}

bool LevelDocument::Move(std::int32_t to) {
    if (to < 1 || to > LevelCount()) return false;
    EndStroke();
    Step step;
    step.Kind = StepKind::Move;
    step.Level = current_;
    step.To = to;
    history_.Push(std::move(step));
    MoveTo(current_, to);
    return true;
}

// At the first or last level the target is out of range and Move refuses.
bool LevelDocument::MoveLevelUp() { return Move(current_ - 1); }
bool LevelDocument::MoveLevelDown() { return Move(current_ + 1); }

// Properties.

LevelProperties LevelDocument::Properties() const {
    const level::LevelRecord& l = Level();
    return LevelProperties{l.Title, l.TileSetName, l.InfotronQuota, l.StartX, l.StartY};
}

void LevelDocument::ApplyProperties(const LevelProperties& p) {
    level::LevelRecord& l = Edited();
    l.Title = p.Title;
    l.TileSetName = p.TileSetName;
    l.InfotronQuota = p.InfotronQuota;
    l.StartX = p.StartX;
    l.StartY = p.StartY;
}

bool LevelDocument::ChangeProperties(const LevelProperties& p) {
    EndStroke();
    // No step is made for a change that changes nothing.
    if (p == Properties()) return false;
    Step step;
    step.Kind = StepKind::Properties;
    step.Level = current_;
    step.Before = Properties();
    step.After = p;
    history_.Push(std::move(step));
    ApplyProperties(p);
    return true;
}

bool LevelDocument::SetName(std::string_view name) {
    LevelProperties p = Properties();
    // A longer name is cut, not refused: it keeps its first 255 bytes.
    p.Title = std::string(name.substr(0, kMaxText));
    return ChangeProperties(p);
}

bool LevelDocument::SetTileSet(std::string_view tile_set) {
    if (tile_set.size() > kMaxText || !level::IsPlainFileName(tile_set)) return false;
    LevelProperties p = Properties();
    p.TileSetName = std::string(tile_set);
    return ChangeProperties(p);
}

bool LevelDocument::SetInfotronsNeeded(std::int32_t quota) {
    LevelProperties p = Properties();
    // Example: -3 becomes 0 and 20000 becomes 9801, the cell count of the largest level.
    p.InfotronQuota = std::clamp(quota, 0, static_cast<std::int32_t>(kLargestLevel));
    return ChangeProperties(p);
}

bool LevelDocument::SetStart(std::int32_t row, std::int32_t col) {
    const level::LevelRecord& l = Level();
    if (row < 1 || row > l.Height || col < 1 || col > l.Width) return false;
    LevelProperties p = Properties();
    p.StartX = CellCentre(col);
    p.StartY = CellCentre(row);
    return ChangeProperties(p);
}

bool LevelDocument::Resize(std::int32_t width, std::int32_t height) {
    width = std::clamp(width, 1, level::kMaxSide);
    height = std::clamp(height, 1, level::kMaxSide);
    EndStroke();
    // Sides are clamped before this check, so a request beyond the limits that clamps to the
    // present size changes nothing.
    if (width == Level().Width && height == Level().Height) return false;
    Step step;
    step.Kind = StepKind::Resize;
    step.Level = current_;
    // The whole old level is kept, so undo restores cells a shrink dropped; redo rebuilds the
    // result from it with ResizedLevel.
    step.Old = std::make_shared<const level::LevelRecord>(Level());
    step.NewWidth = width;
    step.NewHeight = height;
    history_.Push(std::move(step));
    Edited() = ResizedLevel(Level(), width, height);
    CountMarkers();
    return true;
}

bool LevelDocument::TurnWholeLevel(Turn turn) {
    EndStroke();
    const level::LevelRecord turned = TurnLevel(Level(), turn);
    // A turn that leaves the level as it was makes no step.
    if (turned == Level()) return false;
    Step step;
    step.Kind = StepKind::Turn;
    step.Level = current_;
    step.TurnMade = turn;
    // Only the turn is recorded; undo turns back with its inverse instead of keeping the old
    // level.
    history_.Push(std::move(step));
    Edited() = turned;
    return true;
}

// Text.

std::string LevelDocument::LevelText() const { return level::FormatLevelSource(Level()); }

void LevelDocument::PasteLevelText(std::string_view text) {
    level::LevelRecord pasted = level::ParseLevelSource(text, "the pasted level");
    // Checked before EndStroke, so a refused paste leaves an open stroke as it was.
    if (pasted.Width < 1 || pasted.Height < 1)
        throw level::SourceError("the pasted level: a level needs at least one row and one column");
    EndStroke();
    if (pasted == Level()) return;
    Step step;
    step.Kind = StepKind::Replace;
    step.Level = current_;
    step.Old = std::make_shared<const level::LevelRecord>(Level());
    step.New = std::make_shared<const level::LevelRecord>(pasted);
    history_.Push(std::move(step));
    Edited() = std::move(pasted);
    CountMarkers();
}

// Undo and redo.

bool LevelDocument::Undo() {
    EndStroke();
    const Step* step = history_.Undo();
    if (!step) return false;
    switch (step->Kind) {
    case StepKind::Cells: {
        Show(step->Level);
        // The changes are undone from the last back to the first, the reverse of the order they
        // were made.
        for (std::uint64_t s = step->FirstChange + step->ChangeCount; s-- > step->FirstChange;) {
            const CellChange& change = history_.Change(s);
            ApplyCell(change.Index, change.Before);
        }
        break;
    }
    case StepKind::Properties:
        Show(step->Level);
        ApplyProperties(step->Before);
        break;
    case StepKind::Resize:
    case StepKind::Replace:
        Show(step->Level);
        Edited() = *step->Old;
        CountMarkers();
        break;
    case StepKind::Turn:
        Show(step->Level);
        Edited() = TurnLevel(Level(), Inverse(step->TurnMade));
        break;
    case StepKind::Insert:
        // Back on the level the new one was put after.
        RemoveAt(step->Level);
        Show(step->Level - 1);
        break;
    // The level comes back with no solution, since a deleted level's solution went with it.
    case StepKind::Delete: InsertAt(step->Level, *step->Old); break;
    case StepKind::Move: MoveTo(step->To, step->Level); break;
    }
    return true;
}

bool LevelDocument::Redo() {
    EndStroke();
    const Step* step = history_.Redo();
    if (!step) return false;
    switch (step->Kind) {
    case StepKind::Cells:
        Show(step->Level);
        for (std::uint64_t s = step->FirstChange; s < step->FirstChange + step->ChangeCount; ++s) {
            const CellChange& change = history_.Change(s);
            ApplyCell(change.Index, change.After);
        }
        break;
    case StepKind::Properties:
        Show(step->Level);
        ApplyProperties(step->After);
        break;
    case StepKind::Resize:
        Show(step->Level);
        // The resize is recomputed from the kept old level rather than storing the resized one
        // too.
        Edited() = ResizedLevel(*step->Old, step->NewWidth, step->NewHeight);
        CountMarkers();
        break;
    case StepKind::Replace:
        Show(step->Level);
        Edited() = *step->New;
        CountMarkers();
        break;
    case StepKind::Turn:
        Show(step->Level);
        Edited() = TurnLevel(Level(), step->TurnMade);
        break;
    case StepKind::Insert: InsertAt(step->Level, *step->Old); break;
    case StepKind::Delete: RemoveAt(step->Level); break;
    case StepKind::Move: MoveTo(step->Level, step->To); break;
    }
    return true;
}

}  // namespace editor
