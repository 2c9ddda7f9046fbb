// The editor's view in the whole program: on the largest level, zoomed out to see it whole, the pointer wandering
// over it and a drag painting across it cost no heap allocation, and neither does a frame that follows them; a
// tile whose picture is larger than a cell (the backdrop) covers its own cell and no other at every zoom.
#include <gtest/gtest.h>

#include "app/screen_codes.h"
#include "editor/level_document.h"
#include "form_fixture.h"
#include "level/tile_code.h"
#include "support/allocation_counter.h"

#include <vector>

namespace {

using testing_support::FormFixture;
using Type = kit::WindowEvent::Type;

void Send(FormFixture& f, Type type, int x = 0, int y = 0, int wheel = 0) {
    kit::WindowEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.wheel = wheel;
    f.form->HandleEvent(e);
}

TEST(EditorView, PointingPaintingAndDrawingAtTheSmallestZoomAllocateNothing) {
    FormFixture f;
    {
        editor::LevelDocument doc;
        ASSERT_TRUE(doc.Resize(99, 99));
        ASSERT_TRUE(doc.Rectangle(editor::CellRect{2, 2, 97, 97}, level::CircuitA, true));
        doc.Save(f.data.Path("big.lev"), {});
    }
    f.form->OpenEditor(f.data.Path("big.lev"), app::scrPlayerSelect);
    ASSERT_EQ(f.form->CurrentScreen, app::scrEditor);
    Send(f, Type::kMouseWheel, 0, 0, -3);
    f.Frame(20);
    const app::EditorScreen& e = f.form->Editor;
    ASSERT_EQ(e.Zoom, 4);
    // The pointer's path: the first time round may draw figures the status line has not shown yet.
    auto wander = [&](int i) { Send(f, Type::kMouseMove, 6 + i * 7 % 396, 6 + i * 5 % 396); };
    for (int i = 0; i < 100; ++i) {
        wander(i);
        f.Frame(20);
    }
    std::size_t pointing = 0, painting = 0;
    {
        testing_support::AllocationCounter counter;
        for (int i = 0; i < 100; ++i) {
            wander(i);
            f.Frame(20);
        }
        pointing = counter.Count();
    }
    Send(f, Type::kMouseMove, 10, 10);
    Send(f, Type::kMouseDown, 10, 10);
    {
        // Across the whole map and back, a cell or several at each event.
        testing_support::AllocationCounter counter;
        for (int i = 0; i < 400; ++i) Send(f, Type::kMouseMove, 10 + i % 200 * 2, 10 + i);
        painting = counter.Count();
    }
    Send(f, Type::kMouseUp, 410, 410);
    EXPECT_EQ(pointing, 0u);
    EXPECT_EQ(painting, 0u);
    EXPECT_EQ(e.Doc.UndoDepth(), 1u);
    // The event at (210, 110): row 27, column 52 at 4 pixels a tile.
    EXPECT_EQ(e.Doc.Pick(27, 52), level::Boulder);
}

// The map's pixels at every zoom of a 3 x 3 level of empty ground with `centre` in its middle cell.
std::vector<std::vector<kit::Pixel>> MapsWithCentre(std::int32_t centre) {
    FormFixture f;
    {
        editor::LevelDocument doc;
        EXPECT_TRUE(doc.Resize(3, 3));
        // A new level is empty ground: only the centre changes.
        doc.Rectangle(editor::CellRect{2, 2, 1, 1}, centre, true);
        doc.Save(f.data.Path("small.lev"), {});
    }
    f.form->OpenEditor(f.data.Path("small.lev"), app::scrPlayerSelect);
    // The pointer and cursor away from the map's middle, so that only the tiles differ.
    Send(f, Type::kMouseMove, 630, 430);
    std::vector<std::vector<kit::Pixel>> maps;
    for (int zoom : {40, 20, 10, 4}) {
        f.Frame(20);
        EXPECT_EQ(f.form->Editor.Zoom, zoom);
        const kit::Surface& s = f.form->dxdraw;
        maps.emplace_back();
        for (int y = 0; y < 5 * zoom; ++y)
            for (int x = 0; x < 5 * zoom; ++x) maps.back().push_back(s.At(x, y));
        Send(f, Type::kMouseWheel, 0, 0, -1);
    }
    return maps;
}

TEST(EditorView, ATileLargerThanACellCoversItsCellAlone) {
    const auto backdrop = MapsWithCentre(level::Backdrop), empty = MapsWithCentre(level::Empty);
    const int zooms[] = {40, 20, 10, 4};
    for (std::size_t k = 0; k < backdrop.size(); ++k) {
        SCOPED_TRACE(zooms[k]);
        const int z = zooms[k];
        int outside_differs = 0, inside_differs = 0;
        for (int y = 0; y < 5 * z; ++y) {
            for (int x = 0; x < 5 * z; ++x) {
                const std::size_t i = static_cast<std::size_t>(y * 5 * z + x);
                const bool centre = x >= 2 * z && x < 3 * z && y >= 2 * z && y < 3 * z;
                (centre ? inside_differs : outside_differs) += backdrop[k][i] != empty[k][i];
            }
        }
        EXPECT_EQ(outside_differs, 0);
        EXPECT_GT(inside_differs, 0);
    }
}

}  // namespace
