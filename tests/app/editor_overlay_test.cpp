// What the tools draw over the map: the cells a line or rectangle will lay, and the selection's outline, each at
// its cell whatever the zoom and scroll, and never over the status line.
#include "app/editor_overlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editor_screen.h"
#include "app/editor_view.h"
#include "editor/editor_fixtures.h"
#include "form_fixture.h"

namespace {

using app::EditorScreen;
using app::EditorTool;

EditorScreen OnBlank(int width, int height) {
    EditorScreen e;
    e.Doc = editor_testing::DocumentWith(std::vector<std::string>(static_cast<std::size_t>(height),
                                                                  std::string(static_cast<std::size_t>(width), '.')));
    e.Open = true;
    return e;
}

// A drag of `tool` under way from one cell to another.
void Dragging(EditorScreen& e, EditorTool tool, int row0, int col0, int row1, int col1) {
    e.Dragging = true;
    e.DragTool = tool;
    e.AnchorRow = row0;
    e.AnchorCol = col0;
    e.EndRow = row1;
    e.EndCol = col1;
}

// Whether the overlay drew at the top left pixel of a cell of the grid (the map cleared to black first).
std::vector<std::string> Marked(testing_support::FormFixture& f, const EditorScreen& e, int rows, int cols) {
    kit::Surface& s = f.form->dxdraw;
    s.Fill(0);
    app::DrawToolOverlay(*f.form, e);
    std::vector<std::string> marks;
    for (int r = 1; r <= rows; ++r) {
        std::string line;
        for (int c = 1; c <= cols; ++c) {
            const kit::Rect at = app::CellOnScreen(e, r, c);
            line += s.At(at.x, at.y) != 0 ? '#' : '.';
        }
        marks.push_back(line);
    }
    return marks;
}

TEST(EditorOverlay, ALineOrRectangleMarksTheCellsItWillLay) {
    testing_support::FormFixture f;
    EditorScreen e = OnBlank(5, 4);
    Dragging(e, EditorTool::kLine, 4, 1, 1, 4);
    EXPECT_EQ(Marked(f, e, 4, 5), (std::vector<std::string>{"...#.", "..#..", ".#...", "#...."}));
    Dragging(e, EditorTool::kRectangle, 1, 2, 4, 5);
    EXPECT_EQ(Marked(f, e, 4, 5), (std::vector<std::string>{".####", ".#..#", ".#..#", ".####"}));
    e.ShiftHeld = true;
    EXPECT_EQ(Marked(f, e, 4, 5), (std::vector<std::string>{".####", ".####", ".####", ".####"}));
    // Zoomed out and scrolled, the marks stay on their cells.
    e.Zoom = 10;
    e.ScrollRow = 1;
    e.ScrollCol = 1;
    e.ShiftHeld = false;
    Dragging(e, EditorTool::kLine, 2, 2, 2, 4);
    EXPECT_EQ(Marked(f, e, 4, 5), (std::vector<std::string>{".....", ".###.", ".....", "....."}));
}

// A block reaching below the map: its outline stops where the status line begins.
TEST(EditorOverlay, TheSelectionsOutlineStaysOnTheMap) {
    testing_support::FormFixture f;
    EditorScreen e = OnBlank(30, 30);
    e.Selection = editor::CellRect{2, 3, 20, 4};
    e.SelectionLevel = e.Doc.Current();
    const std::vector<std::string> marks = Marked(f, e, 4, 7);
    EXPECT_EQ(marks, (std::vector<std::string>{".......", "..####.", "..#....", "..#...."}))
        << "the outline's top edge and left side, from its first cell";
    const kit::Surface& s = f.form->dxdraw;
    for (int y = app::kEditorMapHeight; y < kit::kScreenHeight; ++y)
        for (int x = 0; x < kit::kScreenWidth; ++x) ASSERT_EQ(s.At(x, y), 0) << x << "," << y;
    // The sides run down to the map's last row.
    EXPECT_NE(s.At(3 * 40, app::kEditorMapHeight - 1), 0);
}

}  // namespace
