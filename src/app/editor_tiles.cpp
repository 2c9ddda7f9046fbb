/*
 * Builds, for each zoom in kEditorZooms, one sheet holding every tile code's patterns laid over
 * empty ground, so drawing a map cell is a single block copy. Make draws each (code, pattern) once
 * at full size into a reused scratch cell. It copies that cell into the full-size sheet and
 * averages it down into the smaller ones. Draw picks the zoom step and copies the matching block,
 * and falls back to empty ground when the tile set has no picture for the code or pattern. Draw
 * does nothing until Make has run; Make does no work again for the same tile set name.
 */
#include "app/editor_tiles.h"

#include <algorithm>

#include "level/level.h"
#include "level/tile_code.h"

namespace app {

namespace {

constexpr int kSide = level::kCellSize;

// One cell as the map shows it at full size: empty ground on black, the picture over it with its colour key. Only
// a cell's worth of a larger picture is taken (the backdrop is a whole screen).
void Compose(kit::Surface& cell, const assets::PictureList& tiles, std::int32_t code, std::int32_t pattern) {
    // The scratch cell is reused from one code to the next, so the previous picture must be
    // cleared first.
    cell.Fill(0);
    auto lay = [&](std::int32_t c, std::int32_t p) {
        if (c < 0 || c >= tiles.Count()) return;
        const assets::PictureItem& item = tiles.Items(c);
        if (item.Surface().Empty() || p < 0 || p >= item.PatternCount()) return;
        kit::Rect r = item.PatternRect(p);
        // Only the top-left cell's worth of a larger picture is kept.
        r.w = std::min(r.w, kSide);
        r.h = std::min(r.h, kSide);
        cell.Blit(item.Surface(), r, 0, 0, item.ColorKey());
    };
    // Laying empty ground first makes the colour-keyed pixels of the picture show ground rather
    // than black.
    lay(level::Empty, 0);
    if (code != level::Empty) lay(code, pattern);
}

// The cell scaled to `zoom` pixels square at (x, y) of `sheet`: each pixel the mean of the block it covers.
void Shrink(const kit::Surface& cell, kit::Surface& sheet, std::int32_t zoom, int x, int y) {
    for (int dy = 0; dy < zoom; ++dy) {
        // Each block ends where the next one begins, so together the blocks cover the whole cell
        // with no gaps.
        const int y0 = dy * kSide / zoom, y1 = (dy + 1) * kSide / zoom;
        for (int dx = 0; dx < zoom; ++dx) {
            const int x0 = dx * kSide / zoom, x1 = (dx + 1) * kSide / zoom;
            unsigned r = 0, g = 0, b = 0, n = 0;
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const kit::Pixel p = cell.At(sx, sy);
                    r += kit::RedOf(p);
                    g += kit::GreenOf(p);
                    b += kit::BlueOf(p);
                    ++n;
                }
            }
            // Adding n/2 rounds to the nearest value: a sum of 7 over 4 pixels gives (7+2)/4 = 2,
            // not 1.
            auto mean = [n](unsigned sum) { return static_cast<std::uint8_t>((sum + n / 2) / n); };
            sheet.Set(x + dx, y + dy, kit::Rgb565(mean(r), mean(g), mean(b)));
        }
    }
}

}  // namespace

std::size_t ZoomStep(std::int32_t zoom) {
    // Zooms are listed largest first, so the first one not above `zoom` is the nearest at or below
    // it: 15 gives step 2 (10).
    for (std::size_t k = 0; k < kEditorZooms.size(); ++k)
        if (zoom >= kEditorZooms[k]) return k;
    return kEditorZooms.size() - 1;
}

void EditorTiles::Make(const assets::PictureList& tiles, const std::string& name) {
    if (made_ && name == name_) return;
    name_ = name;
    made_ = true;
    // Capped at 256 so that every code indexes pattern_counts_.
    codes_ = std::clamp(tiles.Count(), 0, static_cast<int>(pattern_counts_.size()));
    patterns_ = 1;
    pattern_counts_.fill(0);
    for (std::int32_t c = 0; c < codes_; ++c) {
        const assets::PictureItem& item = tiles.Items(c);
        // Clamped to 255 to fit a byte; a code with an empty picture counts 0 patterns.
        const int count = !item.Surface().Empty() ? std::clamp(item.PatternCount(), 0, 255) : 0;
        pattern_counts_[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(count);
        patterns_ = std::max(patterns_, count);
    }
    for (std::size_t k = 0; k < kEditorZooms.size(); ++k)
        sheets_[k] = kit::Surface(kEditorZooms[k] * std::max(codes_, 1), kEditorZooms[k] * patterns_);
    kit::Surface cell(kSide, kSide);
    for (std::int32_t c = 0; c < codes_; ++c) {
        // A code with no patterns still gets row 0, which holds empty ground alone.
        for (std::int32_t p = 0; p < std::max<std::int32_t>(pattern_counts_[static_cast<std::size_t>(c)], 1); ++p) {
            Compose(cell, tiles, c, p);
            for (std::size_t k = 0; k < kEditorZooms.size(); ++k) {
                const std::int32_t z = kEditorZooms[k];
                if (z == kSide)
                    sheets_[k].Blit(cell, kit::Rect{0, 0, kSide, kSide}, c * z, p * z);
                else
                    Shrink(cell, sheets_[k], z, c * z, p * z);
            }
        }
    }
}

void EditorTiles::Draw(kit::Surface& dst, std::int32_t zoom, std::int32_t code, std::int32_t pattern, int x,
                       int y) const {
    if (!made_) return;
    const std::size_t k = ZoomStep(zoom);
    const std::int32_t z = kEditorZooms[k];
    const bool drawn = code >= 0 && code < codes_ && pattern >= 0 &&
                       pattern < pattern_counts_[static_cast<std::size_t>(code)];
    if (!drawn) {
        // With no codes at all, this gives code 0, which is not below codes_, so the next check
        // fills the square with black.
        code = level::Empty < codes_ ? level::Empty : 0;
        pattern = 0;
    }
    if (code >= codes_) {
        dst.FillRect(kit::Rect{x, y, z, z}, 0);
        return;
    }
    dst.Blit(sheets_[k], kit::Rect{code * z, pattern * z, z, z}, x, y);
}

}  // namespace app
