// What the editor's tools draw over the map: the cells a line or rectangle will cover while it is dragged, and
// the outline of the block being selected or selected.
#pragma once

namespace app {

class TMainForm;
struct EditorScreen;

// Drawn after the map, inside its part of the picture; allocates nothing.
void DrawToolOverlay(TMainForm& form, const EditorScreen& e);

}  // namespace app
