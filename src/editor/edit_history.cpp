/*
 * Keeps steps in a deque with a cursor, and the changes of cell steps in one ring reached by
 * rising serials: head_ is the oldest change held, end_ the next serial, head_slot_ the slot of
 * head_. OpenCells, Append and CloseCells build a cell step and Push keeps any other; both drop
 * the redo tail first, and Keep then drops the oldest steps until the limits hold.
 */
#include "editor/edit_history.h"

#include <cassert>

namespace editor {

EditHistory::EditHistory(HistoryLimits limits) : limits_(limits), ring_(limits.FirstChanges) {}

void EditHistory::Clear() {
    steps_.clear();
    cursor_ = 0;
    head_ = end_ = 0;
    head_slot_ = 0;
    open_ = false;
    // A fresh id, so no state id saved before the clear matches the emptied history.
    base_id_ = next_id_++;
}

void EditHistory::DropRedo() {
    if (cursor_ == steps_.size()) return;
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(cursor_), steps_.end());
    // The changes end where the last kept cell step ends.
    end_ = head_;
    for (std::size_t k = steps_.size(); k-- > 0;) {
        if (steps_[k].Kind == StepKind::Cells) {
            end_ = steps_[k].FirstChange + steps_[k].ChangeCount;
            break;
        }
    }
}

void EditHistory::DropOldest() {
    const Step& oldest = steps_.front();
    base_id_ = oldest.Id;
    if (oldest.Kind == StepKind::Cells) {
        const std::uint64_t end = oldest.FirstChange + oldest.ChangeCount;
        // Moving head_ past the dropped step's changes frees their slots: changes 5..9 leave head_
        // at 10.
        head_slot_ = Slot(end);
        head_ = end;
    }
    steps_.pop_front();
    cursor_ = steps_.size();
}

void EditHistory::Keep(Step step) {
    step.Id = next_id_++;
    steps_.push_back(std::move(step));
    cursor_ = steps_.size();
    while (steps_.size() > limits_.MaxSteps ||
           (steps_.size() > limits_.MinSteps && ChangesHeld() > limits_.BudgetChanges))
        DropOldest();
}

void EditHistory::OpenCells(std::int32_t level) {
    assert(!open_);
    DropRedo();
    open_ = true;
    open_level_ = level;
    open_first_ = end_;
}

std::uint64_t EditHistory::Append(const CellChange& change) {
    assert(open_);
    if (ChangesHeld() == ring_.size()) {
        // Full: a ring twice the size, the changes laid out from its first slot.
        std::vector<CellChange> wider(ring_.size() * 2);
        // Example: a ring of 4 holding serials 7..10 with head_ at slot 3 is copied into 8 slots
        // with serial 7 at slot 0; Slot(11) is then 4.
        for (std::uint64_t s = head_; s < end_; ++s) wider[static_cast<std::size_t>(s - head_)] = ring_[Slot(s)];
        ring_.swap(wider);
        head_slot_ = 0;
    }
    ring_[Slot(end_)] = change;
    return end_++;
}

void EditHistory::CloseCells() {
    assert(open_);
    open_ = false;
    // Cells set back to what they held change nothing.
    bool changed = false;
    for (std::uint64_t s = open_first_; s < end_ && !changed; ++s) changed = !(Change(s).Before == Change(s).After);
    if (!changed) {
        // The serials are given back for the next step to reuse.
        end_ = open_first_;
        return;
    }
    Step step;
    step.Kind = StepKind::Cells;
    step.Level = open_level_;
    step.FirstChange = open_first_;
    step.ChangeCount = static_cast<std::uint32_t>(end_ - open_first_);
    Keep(std::move(step));
}

void EditHistory::Push(Step step) {
    assert(!open_);
    DropRedo();
    Keep(std::move(step));
}

const Step* EditHistory::Undo() {
    assert(!open_);
    if (cursor_ == 0) return nullptr;
    return &steps_[--cursor_];
}

const Step* EditHistory::Redo() {
    assert(!open_);
    if (cursor_ == steps_.size()) return nullptr;
    return &steps_[cursor_++];
}

}  // namespace editor
