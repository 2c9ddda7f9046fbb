#include "kit/data_file.h"
#include "level/level_start.h"

#include "assets/archive_error.h"
#include "level/level_error.h"

namespace level {

namespace {

// Tile pictures drawn bigger than a cell, centred on it by these fixed shifts whatever the picture's own skip
// values say. Deliberate: a picture 168 wide shifts y, one 168 high shifts x.
constexpr int kOversizeTile = 168;
constexpr std::int32_t kOversizeShiftY = 6;
constexpr std::int32_t kOversizeShiftX = 13;

// Enemies of the first kind show one of eight pictures as they rotate; the second kind does not rotate.
constexpr std::int32_t kRotatingFrames = 8;

}  // namespace

void ResetGrid(tlevel& level) {
    for (auto& row : level.Grid) {
        for (LevelCell& cell : row) {
            cell.Layer = LayerBelow;
            cell.Spare = 0;
            cell.PatternBase = 0;
            cell.Phase = 0;
            cell.ShiftX = 0;
            cell.ShiftY = 0;
        }
    }
}

void BuildFrame(tlevel& level) {
    const int w = level.Width, h = level.Height;
    for (int j = 1; j <= w; ++j) {
        level.CellAt(0, j).Code = FrameHorizontal;
        level.CellAt(h + 1, j).Code = FrameHorizontal;
    }
    for (int i = 1; i <= h; ++i) {
        level.CellAt(i, 0).Code = FrameVertical;
        level.CellAt(i, w + 1).Code = FrameVertical;
    }
    level.CellAt(0, 0).Code = FrameTopLeft;
    level.CellAt(0, w + 1).Code = FrameTopRight;
    level.CellAt(h + 1, 0).Code = FrameBottomLeft;
    level.CellAt(h + 1, w + 1).Code = FrameBottomRight;
}

void PlaceEnemies(tlevel& level) {
    level.EnemyCount = 0;
    for (int i = 1; i <= level.Height; ++i) {
        for (int j = 1; j <= level.Width; ++j) {
            LevelCell& cell = level.CellAt(i, j);
            if (cell.Code != EnemyStartA && cell.Code != EnemyStartB) continue;
            if (level.EnemyCount == kMaxEnemies) return;
            const int k = ++level.EnemyCount;
            Enemy& e = level.Enemies[k];
            e = Enemy{};
            e.X = kCellSize * j;
            e.Y = kCellSize * i;
            e.Col = j;
            e.Row = i;
            e.Picture = cell.Code;
            e.Frame = 0;
            e.FrameCount = cell.Code == EnemyStartA ? kRotatingFrames : 0;
            e.Kind = cell.Code == EnemyStartA ? KindA : KindB;
            e.MoveDir = edNone;
            e.Phase = 0;
            e.Heading = edNone;
            level.EnemyTurn[k] = 0;
            cell.Code = Occupied;
        }
    }
}

void CheckPlayerStart(const tlevel& level, const std::string& set_file, std::int32_t k) {
    const std::int64_t x = level.StartX, y = level.StartY;
    if (!StartInPlayableCells(x, y, level.Width, level.Height))
        throw LevelError(set_file, k, "the player's start (" + std::to_string(x) + ", " + std::to_string(y) +
                                          ") lies outside the playable cells");
}

bool SwitchTileSet(assets::PictureList& tiles, std::string& loaded, const std::string& program_dir,
                   const tlevel& level, const std::string& set_file, std::int32_t k) {
    if (level.TileSetName == loaded) return false;
    if (level.TileSetName.empty()) throw LevelError(set_file, k, "names no tile set");
    // A failed load empties the list, so from here on it no longer holds the old set.
    loaded.clear();
    try {
        tiles.LoadFromFile(kit::DataFilePath(program_dir, level.TileSetName));
    } catch (const assets::ArchiveError& e) {
        throw LevelError(set_file, k, "cannot load its tile set \"" + level.TileSetName + "\": " + e.Detail());
    } catch (const std::exception& e) {
        throw LevelError(set_file, k, "cannot load its tile set \"" + level.TileSetName + "\": " + e.what());
    }
    loaded = level.TileSetName;
    return true;
}

void PrepareCells(tlevel& level, const assets::PictureList& tiles, const std::string& set_file, std::int32_t k) {
    for (int i = 1; i <= level.Height; ++i) {
        for (int j = 1; j <= level.Width; ++j) {
            LevelCell& cell = level.CellAt(i, j);
            const std::int32_t c = cell.Code;
            if (c < 0 || c >= tiles.Count())
                throw LevelError(set_file, k,
                                 "its tile set has no picture for code " + std::to_string(c) + " (row " +
                                     std::to_string(i) + ", column " + std::to_string(j) + ")");
            const assets::PictureItem& p = tiles.Items(c);
            cell.ShiftX = p.SkipWidth();
            cell.ShiftY = p.SkipHeight();
            if (p.Width() == kOversizeTile) cell.ShiftY = kOversizeShiftY;
            if (p.Height() == kOversizeTile) cell.ShiftX = kOversizeShiftX;
        }
    }
}

std::int32_t InfotronsNeeded(const tlevel& level) {
    if (level.Width <= 0 || level.Height <= 0) return 0;
    if (level.InfotronQuota != 0) return level.InfotronQuota;
    std::int32_t held = 0;
    for (int i = 1; i <= level.Height; ++i)
        for (int j = 1; j <= level.Width; ++j)
            if (level.CellAt(i, j).Code == Infotron) ++held;
    return held;
}

void DrawStartingPhases(tlevel& level, const TileAnimTable& anim, kit::Random& random) {
    for (int i = 1; i <= level.Height; ++i) {
        for (int j = 1; j <= level.Width; ++j) {
            // The phase is drawn over the rate, not the frame count: it may start past the last frame, and
            // the renderer's wrap-around brings it back within a few frames.
            LevelCell& cell = level.CellAt(i, j);
            const std::int32_t rate = anim.Rate(cell.Code);
            if (rate > 0) cell.Phase = random.Below(rate);
        }
    }
}

}  // namespace level
