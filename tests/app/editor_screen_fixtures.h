// The editor's screen on a small level, without a window: its state open on a document of the given rows, and the
// mouse events a player's pointer makes over a cell of the map.
#pragma once

#include <string>
#include <vector>

#include "app/editor_screen.h"
#include "editor/editor_fixtures.h"

namespace editor_testing {

// The map starts at the frame's corner: cell (row, col) of the level lies at (col * 40, row * 40) on the picture.
inline kit::WindowEvent Mouse(kit::WindowEvent::Type type, int row, int col,
                              kit::MouseButton button = kit::MouseButton::kLeft) {
    kit::WindowEvent e;
    e.type = type;
    e.x = col * 40 + 20;
    e.y = row * 40 + 20;
    e.button = button;
    return e;
}

inline app::EditorScreen OpenOn(const std::vector<std::string>& rows) {
    app::EditorScreen e;
    e.Doc = DocumentWith(rows);
    e.Open = true;
    return e;
}

}  // namespace editor_testing
