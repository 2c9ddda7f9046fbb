#include "editor/edit_history.h"

#include <cassert>

namespace editor {

EditHistory::EditHistory() { pool_.reserve(kPoolCells); }

void EditHistory::Clear() {
    steps_.clear();
    cursor_ = 0;
    pool_.clear();
    dropped_ = 0;
    open_ = false;
    base_id_ = next_id_++;
}

void EditHistory::DropRedo() {
    if (cursor_ == steps_.size()) return;
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(cursor_), steps_.end());
    // The pool ends where the last kept cell step ends.
    std::uint64_t end = dropped_;
    for (std::size_t k = steps_.size(); k-- > 0;) {
        if (steps_[k].Kind == StepKind::Cells) {
            end = steps_[k].FirstChange + steps_[k].ChangeCount;
            break;
        }
    }
    if (end < dropped_) end = dropped_;
    pool_.resize(static_cast<std::size_t>(end - dropped_));
}

void EditHistory::Keep(Step step) {
    step.Id = next_id_++;
    steps_.push_back(std::move(step));
    cursor_ = steps_.size();
    if (steps_.size() <= kMaxSteps) return;
    const Step& oldest = steps_.front();
    base_id_ = oldest.Id;
    if (oldest.Kind == StepKind::Cells) {
        // Its changes are dead at the front of the pool; they are let go in one move once they are many.
        const std::uint64_t dead = oldest.FirstChange + oldest.ChangeCount - dropped_;
        if (dead >= kPoolCells / 2 && 2 * dead >= pool_.size()) {
            pool_.erase(pool_.begin(), pool_.begin() + static_cast<std::ptrdiff_t>(dead));
            dropped_ += dead;
        }
    }
    steps_.pop_front();
    cursor_ = steps_.size();
}

void EditHistory::OpenCells(std::int32_t level) {
    assert(!open_);
    DropRedo();
    open_ = true;
    open_level_ = level;
    open_first_ = dropped_ + pool_.size();
}

std::uint64_t EditHistory::Append(const CellChange& change) {
    assert(open_);
    pool_.push_back(change);
    return dropped_ + pool_.size() - 1;
}

void EditHistory::CloseCells() {
    assert(open_);
    open_ = false;
    const std::uint64_t end = dropped_ + pool_.size();
    // Cells set back to what they held change nothing; they stay in the pool, unread.
    bool changed = false;
    for (std::uint64_t s = open_first_; s < end && !changed; ++s) changed = !(Change(s).Before == Change(s).After);
    if (!changed) {
        pool_.resize(static_cast<std::size_t>(open_first_ - dropped_));
        return;
    }
    Step step;
    step.Kind = StepKind::Cells;
    step.Level = open_level_;
    step.FirstChange = open_first_;
    step.ChangeCount = static_cast<std::uint32_t>(end - open_first_);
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
