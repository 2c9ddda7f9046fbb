// The document's cell tools: brush, line, rectangle, fill, clipboard and turns of a selection.
#include <algorithm>

#include "editor/level_document.h"
#include "editor/line_walk.h"
#include "level/level.h"
#include "level/tile_code.h"

namespace editor {

namespace {

// A tile as the tools lay it: the code with spare 0, layer LayerBelow and pattern base 0, so
// painting replaces those fields of the old cell as well.
constexpr level::StoredCell FreshTile(std::int32_t code) { return level::StoredCell{code, 0, level::LayerBelow, 0}; }

// The part of `rect` inside a width x height level (Height or Width 0 when none is).
CellRect Clipped(CellRect rect, std::int32_t width, std::int32_t height) {
    // Rows and columns are 1-based. E.g. Row -1, Height 4 in a level 10 high gives rows 1..2, so
    // height 2; a rect wholly outside gives height and width 0.
    const std::int32_t r0 = std::max(rect.Row, 1), c0 = std::max(rect.Col, 1);
    const std::int32_t r1 = std::min(rect.Row + rect.Height - 1, height);
    const std::int32_t c1 = std::min(rect.Col + rect.Width - 1, width);
    if (r1 < r0 || c1 < c0) return CellRect{r0, c0, 0, 0};
    return CellRect{r0, c0, r1 - r0 + 1, c1 - c0 + 1};
}

}  // namespace

// Starts a batch of cell changes and keeps the history's state id for CloseCells. Bumping the
// serial makes every stamp_ entry stale at once, so each cell gets one change record per batch. On
// wraparound to 0 the stamps are zeroed, since an old stamp could otherwise equal the new serial.
void LevelDocument::OpenCells() {
    EndStroke();
    history_.OpenCells(current_);
    open_state_ = history_.StateId();
    if (++stamp_serial_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        stamp_serial_ = 1;
    }
}

bool LevelDocument::CloseCells() {
    history_.CloseCells();
    // Reports whether the history's state id differs from the one taken when the batch opened.
    return history_.StateId() != open_state_;
}

void LevelDocument::ApplyCell(std::uint32_t index, const level::StoredCell& cell) {
    level::StoredCell& at = Edited().Cells[index];
    // Keeps markers_ equal to the count of enemy-marker cells: the bools become 0 or 1, so a
    // marker replacing a non-marker adds 1 and the reverse subtracts 1.
    markers_ += level::IsEnemyMarker(cell.Code) - level::IsEnemyMarker(at.Code);
    at = cell;
}

void LevelDocument::SetCell(std::int32_t row, std::int32_t col, const level::StoredCell& cell) {
    const level::LevelRecord& l = Level();
    // Cells outside the level are ignored, so tools may walk past its edges.
    if (row < 1 || row > l.Height || col < 1 || col > l.Width) return;
    const auto index = static_cast<std::uint32_t>(l.Index(row, col));
    const level::StoredCell& old = l.Cells[index];
    // An unchanged cell records nothing.
    if (old == cell) return;
    const bool one_more = level::IsEnemyMarker(cell.Code) && !level::IsEnemyMarker(old.Code);
    // While the limit is on, a new marker is refused once the level holds kMaxEnemies; Paste and
    // TurnSelection switch it off after checking the count themselves.
    if (limit_markers_ && one_more && markers_ >= level::kMaxEnemies) return;
    // A cell already touched in this batch has its existing change's After overwritten, so that
    // change keeps the first Before and the last After. Otherwise a new change is appended and its
    // handle kept in touch_.
    if (stamp_[index] == stamp_serial_) {
        history_.Change(touch_[index]).After = cell;
    } else {
        stamp_[index] = stamp_serial_;
        touch_[index] = history_.Append(CellChange{index, old, cell});
    }
    ApplyCell(index, cell);
}

bool LevelDocument::BeginStroke(std::int32_t code) {
    // Any open stroke is closed first, so strokes never nest.
    EndStroke();
    if (!level::IsLevelCode(code)) return false;
    brush_ = FreshTile(code);
    OpenCells();
    return true;
}

void LevelDocument::PaintCell(std::int32_t row, std::int32_t col) {
    // Does nothing unless a stroke begun by BeginStroke is open.
    if (history_.CellsOpen()) SetCell(row, col, brush_);
}

void LevelDocument::EndStroke() {
    if (history_.CellsOpen()) CloseCells();
}

void LevelDocument::PaintLine(std::int32_t row0, std::int32_t col0, std::int32_t row1, std::int32_t col1) {
    if (history_.CellsOpen()) WalkLine(row0, col0, row1, col1, [&](std::int32_t r, std::int32_t c) { SetCell(r, c, brush_); });
}

bool LevelDocument::Line(std::int32_t row0, std::int32_t col0, std::int32_t row1, std::int32_t col1,
                         std::int32_t code) {
    if (!level::IsLevelCode(code)) return false;
    OpenCells();
    WalkLine(row0, col0, row1, col1, [&](std::int32_t r, std::int32_t c) { SetCell(r, c, FreshTile(code)); });
    // True when the line changed at least one cell, as with every tool that returns CloseCells.
    return CloseCells();
}

bool LevelDocument::Rectangle(CellRect rect, std::int32_t code, bool filled) {
    if (!level::IsLevelCode(code)) return false;
    OpenCells();
    for (std::int32_t r = rect.Row; r < rect.Row + rect.Height; ++r) {
        for (std::int32_t c = rect.Col; c < rect.Col + rect.Width; ++c) {
            // Outline only: cells on the first or last row or column; a rect one row high or one
            // column wide is all edge.
            const bool edge = r == rect.Row || r == rect.Row + rect.Height - 1 || c == rect.Col ||
                              c == rect.Col + rect.Width - 1;
            if (filled || edge) SetCell(r, c, FreshTile(code));
        }
    }
    return CloseCells();
}

bool LevelDocument::FloodFill(std::int32_t row, std::int32_t col, std::int32_t code) {
    const level::LevelRecord& l = Level();
    if (!level::IsLevelCode(code) || row < 1 || row > l.Height || col < 1 || col > l.Width) return false;
    const std::int32_t target = l.Cell(row, col).Code;
    // Filling with the code already there would change nothing.
    if (target == code) return false;
    // Only the level's cell count of seen_ is cleared, so seen_ must hold at least that many
    // entries.
    std::fill(seen_.begin(), seen_.begin() + static_cast<std::ptrdiff_t>(l.Cells.size()), 0);
    queue_.clear();
    const auto width = static_cast<std::uint32_t>(l.Width);
    // A cell joins the queue at most once, the first time it is reached holding the target code;
    // the column and row checks below keep index-1 and index+1 from wrapping onto another row.
    auto visit = [&](std::uint32_t index) {
        if (seen_[index] || l.Cells[index].Code != target) return;
        seen_[index] = 1;
        queue_.push_back(index);
    };
    visit(static_cast<std::uint32_t>(l.Index(row, col)));
    OpenCells();
    // queue_ serves as both queue and visited list: next walks forward while visit appends, a
    // breadth-first fill that never pops.
    for (std::size_t next = 0; next < queue_.size(); ++next) {
        const std::uint32_t index = queue_[next];
        // Indexes are row-major from 0: e.g. with width 10, index 23 is row 3, column 4.
        const auto r = static_cast<std::int32_t>(index / width) + 1, c = static_cast<std::int32_t>(index % width) + 1;
        SetCell(r, c, FreshTile(code));
        if (c > 1) visit(index - 1);
        if (c < l.Width) visit(index + 1);
        if (r > 1) visit(index - width);
        if (r < l.Height) visit(index + width);
    }
    return CloseCells();
}

std::int32_t LevelDocument::Pick(std::int32_t row, std::int32_t col) const {
    const level::LevelRecord& l = Level();
    // -1 for a cell outside the level.
    if (row < 1 || row > l.Height || col < 1 || col > l.Width) return -1;
    return l.Cell(row, col).Code;
}

void LevelDocument::Copy(CellRect rect) {
    const level::LevelRecord& l = Level();
    rect = Clipped(rect, l.Width, l.Height);
    // clip_ keeps the clipped block row by row; a rect wholly outside leaves an empty clip 0 by 0.
    clip_.Width = rect.Width;
    clip_.Height = rect.Height;
    clip_.Cells.clear();
    for (std::int32_t r = rect.Row; r < rect.Row + rect.Height; ++r)
        for (std::int32_t c = rect.Col; c < rect.Col + rect.Width; ++c) clip_.Cells.push_back(l.Cell(r, c));
}

bool LevelDocument::Cut(CellRect rect) {
    Copy(rect);
    // Clears the same clipped area with Empty as one undoable step through Rectangle.
    rect = Clipped(rect, Level().Width, Level().Height);
    return Rectangle(rect, level::Empty, true);
}

bool LevelDocument::Paste(std::int32_t row, std::int32_t col) {
    const level::LevelRecord& l = Level();
    // The clip placed with its top left at (row, col) and cut to the level. pasted maps a level
    // cell back into the clip, and its offsets stay non-negative because the area never starts
    // before (row, col).
    const CellRect area = Clipped(CellRect{row, col, clip_.Height, clip_.Width}, l.Width, l.Height);
    if (area.Height == 0) return false;
    auto pasted = [&](std::int32_t r, std::int32_t c) -> const level::StoredCell& {
        return clip_.Cells[static_cast<std::size_t>(r - row) * static_cast<std::size_t>(clip_.Width) +
                           static_cast<std::size_t>(c - col)];
    };
    // The markers the level holds once pasted, counted before any cell is written: a paste that would hold more
    // than the game keeps is refused whole.
    std::int32_t markers = markers_;
    for (std::int32_t r = area.Row; r < area.Row + area.Height; ++r)
        for (std::int32_t c = area.Col; c < area.Col + area.Width; ++c)
            markers += level::IsEnemyMarker(pasted(r, c).Code) - level::IsEnemyMarker(l.Cell(r, c).Code);
    if (markers > level::kMaxEnemies) return false;
    OpenCells();
    // The whole paste's count was checked above, so SetCell must not refuse single markers part
    // way, e.g. a marker added before the one it replaces elsewhere is removed.
    limit_markers_ = false;
    for (std::int32_t r = area.Row; r < area.Row + area.Height; ++r)
        for (std::int32_t c = area.Col; c < area.Col + area.Width; ++c) SetCell(r, c, pasted(r, c));
    limit_markers_ = true;
    return CloseCells();
}

bool LevelDocument::TurnSelection(CellRect& rect, Turn turn) {
    const level::LevelRecord& l = Level();
    const CellRect from = Clipped(rect, l.Width, l.Height);
    if (from.Height == 0) return false;
    // scratch_in_ and scratch_out_ must hold at least this many cells.
    const auto count = static_cast<std::size_t>(from.Width) * static_cast<std::size_t>(from.Height);
    std::size_t k = 0;
    for (std::int32_t r = from.Row; r < from.Row + from.Height; ++r)
        for (std::int32_t c = from.Col; c < from.Col + from.Width; ++c) scratch_in_[k++] = l.Cell(r, c);
    TurnBlock(std::span(scratch_in_).first(count), from.Width, from.Height, turn, std::span(scratch_out_).first(count));
    // The turned block keeps the same top-left cell: e.g. a block 3 wide and 2 high becomes 2 wide
    // and 3 high after a quarter turn.
    const CellRect to{from.Row, from.Col, SwapsSides(turn) ? from.Width : from.Height,
                      SwapsSides(turn) ? from.Height : from.Width};
    // Turning moves the markers about without adding any; cells clipped off only lose some.
    OpenCells();
    limit_markers_ = false;
    // Cells of the old block that the turned one does not cover are emptied, e.g. the third column
    // in the 3 by 2 example.
    for (std::int32_t r = from.Row; r < from.Row + from.Height; ++r)
        for (std::int32_t c = from.Col; c < from.Col + from.Width; ++c)
            if (r >= to.Row + to.Height || c >= to.Col + to.Width) SetCell(r, c, FreshTile(level::Empty));
    k = 0;
    // Parts of the turned block that run past the level's edge are dropped by SetCell.
    for (std::int32_t r = to.Row; r < to.Row + to.Height; ++r)
        for (std::int32_t c = to.Col; c < to.Col + to.Width; ++c) SetCell(r, c, scratch_out_[k++]);
    limit_markers_ = true;
    // The caller's selection follows the turned block, cut to the level.
    rect = Clipped(to, l.Width, l.Height);
    return CloseCells();
}

}  // namespace editor
