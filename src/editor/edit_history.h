// The undo history of a level-set document: a list of steps, each undone and redone whole, with a cursor between
// what is done and what can be redone. A new step drops what could be redone. The oldest steps go once more
// than kMaxSteps are kept.
//
// Cell edits (a stroke of the brush, a fill, a paste) keep one change per cell they touched, before and after, in
// one pool that is allocated once and reused, so that painting allocates nothing per cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "editor/turns.h"
#include "level/level_record.h"

namespace editor {

struct CellChange {
    std::uint32_t Index = 0;  // into the level's cells, row by row
    level::StoredCell Before, After;
};

// What a property step changes: everything of a level but its size and cells.
struct LevelProperties {
    std::string Title;
    std::string TileSetName;
    std::int32_t InfotronQuota = 0;
    std::int32_t StartX = 0;
    std::int32_t StartY = 0;
    friend bool operator==(const LevelProperties&, const LevelProperties&) = default;
};

enum class StepKind {
    Cells,       // changes of cells in place
    Properties,  // Before and After
    Resize,      // Old: the level before; NewWidth, NewHeight
    Replace,     // Old and New: the whole level before and after (a level pasted as text)
    Turn,        // the whole level turned by TurnMade
    Insert,      // Old: the level inserted at Level
    Delete,      // Old: the level deleted from Level
    Move,        // the level at Level moved to To
};

struct Step {
    StepKind Kind = StepKind::Cells;
    std::int32_t Level = 1;  // the level changed, 1-based
    std::uint64_t Id = 0;    // the state this step leads to
    std::uint64_t FirstChange = 0;
    std::uint32_t ChangeCount = 0;
    LevelProperties Before, After;
    std::shared_ptr<const level::LevelRecord> Old, New;
    std::int32_t NewWidth = 0, NewHeight = 0;
    Turn TurnMade = Turn::FlipHorizontal;
    std::int32_t To = 0;
};

class EditHistory {
public:
    static constexpr std::size_t kMaxSteps = 2000;
    // Cell changes held before the pool grows: a fill of the largest level several times over.
    static constexpr std::size_t kPoolCells = std::size_t{1} << 16;

    EditHistory();

    // Forgets every step; the present state gets a new id.
    void Clear();

    // A step of cell changes on `level`: Open, then Append for each cell (each at most once; Change reaches an
    // appended one to update its After), then Close, which keeps the step when it changed anything.
    void OpenCells(std::int32_t level);
    std::uint64_t Append(const CellChange& change);
    CellChange& Change(std::uint64_t serial) { return pool_[static_cast<std::size_t>(serial - dropped_)]; }
    void CloseCells();
    bool CellsOpen() const { return open_; }

    // Keeps a step of another kind (its Id is given here).
    void Push(Step step);

    // The step to undo or redo, with the cursor moved past it; null when there is none.
    const Step* Undo();
    const Step* Redo();

    std::span<const CellChange> Changes(const Step& step) const {
        return {pool_.data() + (step.FirstChange - dropped_), step.ChangeCount};
    }

    std::size_t UndoDepth() const { return cursor_; }
    std::size_t RedoDepth() const { return steps_.size() - cursor_; }
    // The id of the present state: equal ids, equal documents.
    std::uint64_t StateId() const { return cursor_ == 0 ? base_id_ : steps_[cursor_ - 1].Id; }

private:
    void DropRedo();
    void Keep(Step step);

    std::deque<Step> steps_;
    std::size_t cursor_ = 0;
    std::uint64_t next_id_ = 1;
    std::uint64_t base_id_ = 0;
    std::vector<CellChange> pool_;
    std::uint64_t dropped_ = 0;  // changes dropped from the front of the pool
    bool open_ = false;
    std::int32_t open_level_ = 0;
    std::uint64_t open_first_ = 0;
};

}  // namespace editor
