// The undo history of a level-set document: a list of steps, each undone and redone whole, with a cursor between
// what is done and what can be redone. A new step drops what could be redone.
//
// Cell edits (a stroke of the brush, a fill, a paste) keep one change per cell they touched, before and after, in
// one ring of changes that grows only when full, so that painting allocates nothing per cell and the oldest
// changes go without moving the others. The oldest steps go once there are more than MaxSteps, or, beyond
// MinSteps, while the changes held are more than BudgetChanges: at 36 bytes a change, the default keeps 1,000
// fills of the largest level (350 MB) and otherwise stays under 150 MB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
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

struct HistoryLimits {
    std::size_t MinSteps = 1000;
    std::size_t MaxSteps = 2000;
    std::size_t BudgetChanges = std::size_t{1} << 22;
    // The ring's first size: a fill of the largest level several times over.
    std::size_t FirstChanges = std::size_t{1} << 16;
};

class EditHistory {
public:
    explicit EditHistory(HistoryLimits limits = {});

    // Forgets every step; the present state gets a new id.
    void Clear();

    // A step of cell changes on `level`: Open, then Append for each cell (each at most once; Change reaches an
    // appended one to update its After), then Close, which keeps the step when it changed anything.
    void OpenCells(std::int32_t level);
    std::uint64_t Append(const CellChange& change);
    CellChange& Change(std::uint64_t serial) { return ring_[Slot(serial)]; }
    const CellChange& Change(std::uint64_t serial) const { return ring_[Slot(serial)]; }
    void CloseCells();
    bool CellsOpen() const { return open_; }

    // Keeps a step of another kind (its Id is given here).
    void Push(Step step);

    // The step to undo or redo, with the cursor moved past it; null when there is none. A cell step's changes
    // are Change(FirstChange) .. Change(FirstChange + ChangeCount - 1).
    const Step* Undo();
    const Step* Redo();

    std::size_t UndoDepth() const { return cursor_; }
    std::size_t RedoDepth() const { return steps_.size() - cursor_; }
    // The id of the present state: equal ids, equal documents.
    std::uint64_t StateId() const { return cursor_ == 0 ? base_id_ : steps_[cursor_ - 1].Id; }
    // Cell changes held, and room for them.
    std::size_t ChangesHeld() const { return static_cast<std::size_t>(end_ - head_); }
    std::size_t ChangeRoom() const { return ring_.size(); }

private:
    std::size_t Slot(std::uint64_t serial) const {
        return static_cast<std::size_t>((head_slot_ + (serial - head_)) % ring_.size());
    }
    void DropRedo();
    void DropOldest();
    void Keep(Step step);

    HistoryLimits limits_;
    std::deque<Step> steps_;
    std::size_t cursor_ = 0;
    std::uint64_t next_id_ = 1;
    std::uint64_t base_id_ = 0;
    // The ring holds the changes with serials head_ .. end_ - 1, head_ at slot head_slot_.
    std::vector<CellChange> ring_;
    std::uint64_t head_ = 0, end_ = 0;
    std::size_t head_slot_ = 0;
    bool open_ = false;
    std::int32_t open_level_ = 0;
    std::uint64_t open_first_ = 0;
};

}  // namespace editor
