#include "render/play_field.h"

#include <cmath>

#include "level/viewport.h"

namespace render {

namespace {

void DrawItem(kit::Surface& s, const assets::PictureList& list, int index, int x, int y, int pattern) {
    if (index < 0 || index >= list.Count()) return;
    list.Items(index).Draw(s, x, y, pattern);
}

// The pattern of a phase (in frames) plus a base, or -1 (drawn as nothing) when it lies outside any picture:
// phases and bases come from level files and long frames, so they are checked before they become an int.
int PatternOf(double phase, double base = 0) {
    const double pattern = std::trunc(phase) + base;
    return pattern >= 0 && pattern < 1e6 ? static_cast<int>(pattern) : -1;
}

int WidthOf(const assets::PictureList& list, int index) {
    if (index < 0 || index >= list.Count()) return 0;
    return list.Items(index).PatternWidth();
}

// Draws a digit picture at x and returns the x right after it.
int Digit(kit::Surface& s, const assets::PictureList& perslist, int x, int y, std::int32_t digit) {
    const int item = GamePictures::kDigit0 + digit;
    DrawItem(s, perslist, item, x, y, 0);
    return x + WidthOf(perslist, item);
}

// Positive remainder, so that a negative counter still picks a digit picture.
std::int32_t DigitOf(std::int32_t v) { return ((v % 10) + 10) % 10; }

void CellPass(kit::Surface& s, const level::tlevel& lv, const assets::PictureList& patratele, std::int32_t layer,
              int first, int last_row, int last_col, int cx, int cy) {
    const int tiles = patratele.Count();
    for (int i = first; i <= last_row; ++i) {
        for (int j = first; j <= last_col; ++j) {
            const level::LevelCell& cell = lv.CellAt(i, j);
            if (cell.Layer != layer) continue;
            if (cell.Code < 0 || cell.Code >= tiles) continue;
            const assets::PictureItem& item = patratele.Items(cell.Code);
            // Shifts come from the tile set, so the position is worked out wide enough for any of them.
            const std::int64_t x = std::int64_t{cx} + 40 * j - cell.ShiftX, y = std::int64_t{cy} + 40 * i - cell.ShiftY;
            // Every cell is visited, but one wholly off the screen would be clipped away anyway.
            if (x >= s.Width() || y >= s.Height() || x + item.PatternWidth() <= 0 || y + item.PatternHeight() <= 0)
                continue;
            item.Draw(s, static_cast<int>(x), static_cast<int>(y), PatternOf(cell.Phase, cell.PatternBase));
        }
    }
}

}  // namespace

int DrawCounter(kit::Surface& s, const assets::PictureList& perslist, int x, int y, std::int32_t value) {
    if (value >= 100) x = Digit(s, perslist, x, y, DigitOf(value / 100));
    x = Digit(s, perslist, x, y, DigitOf(value / 10));
    return Digit(s, perslist, x, y, DigitOf(value));
}

void DrawSprites(kit::Surface& s, const kit::TDXSpriteEngine& sprites, const assets::PictureList& pictures) {
    for (int k = 0; k < sprites.Count(); ++k) {
        const kit::TImageSprite& sp = sprites.Sprite(k);
        if (!sp.Visible || sp.Image < 0 || sp.Image >= pictures.Count()) continue;
        const assets::PictureItem& item = pictures.Items(sp.Image);
        const int x = static_cast<int>(sp.X + sprites.EX) + (sp.Width - item.PatternWidth()) / 2;
        const int y = static_cast<int>(sp.Y + sprites.EY) + (sp.Height - item.PatternHeight()) / 2;
        item.Draw(s, x, y, PatternOf(sp.AnimPos));
    }
}

void DrawPlayField(kit::Surface& s, const PlayField& f) {
    // Every cell is visited below even when nothing would be drawn: on a blind surface that is time for nothing.
    if (s.Blind()) return;
    const level::tlevel& lv = f.Level;
    const sim::PlayState& p = f.Play;
    const int W = lv.Width, H = lv.Height;
    const int cx = level::ViewportX(W, p.MurphyIntX), cy = level::ViewportY(H, p.MurphyIntY);
    const int ex = static_cast<int>(f.sprites.EX), ey = static_cast<int>(f.sprites.EY);

    DrawItem(s, f.patratele, 0, 0, 0, 0);
    for (int k = 1; k <= p.MovingCount; ++k) {
        const sim::MovingObject& m = p.MovingObjects[k];
        const int pattern = m.FrameCount > 0 ? PatternOf(std::fmod(m.FramePhase, m.FrameCount)) : 0;
        DrawItem(s, f.patratele, m.Picture, static_cast<int>(m.X) + ex, static_cast<int>(m.Y) + ey, pattern);
    }
    for (int k = 1; k <= lv.EnemyCount; ++k) {
        const level::Enemy& e = lv.Enemies[k];
        DrawItem(s, f.patratele, e.Picture, static_cast<int>(e.X) + ex, static_cast<int>(e.Y) + ey, e.Frame);
    }
    for (int k = 1; k <= p.BombCount; ++k) {
        const sim::TickingBomb& b = p.Bombs[k];
        DrawItem(s, f.patratele, level::BombItem, ex + 40 * b.Col, ey + 40 * b.Row, 0);
    }
    // Fillers cover the screen around a level smaller than it.
    if (H < 10)
        for (int k = 0; k <= 3; ++k) {
            DrawItem(s, f.perslist, f.pictures.fondlm, 160 * k, 40 - 20 * H, 0);
            DrawItem(s, f.perslist, f.pictures.fondlm, 160 * k, 280 + 20 * H, 0);
        }
    if (W < 14)
        for (int k = 0; k <= 2; ++k) {
            DrawItem(s, f.perslist, f.pictures.fondlm, 120 - 20 * W, 160 * k, 0);
            DrawItem(s, f.perslist, f.pictures.fondlm, 360 + 20 * W, 160 * k, 0);
        }

    // The frame is drawn only in the first pass; the player stands between the middle and the upper layer.
    CellPass(s, lv, f.patratele, level::LayerBelow, 0, H + 1, W + 1, cx, cy);
    CellPass(s, lv, f.patratele, level::LayerMiddle, 1, H, W, cx, cy);
    DrawSprites(s, f.sprites, f.perslist);
    CellPass(s, lv, f.patratele, level::LayerAbove, 1, H, W, cx, cy);

    for (int k = 1; k <= p.ExplosionCount; ++k) {
        const sim::Explosion& e = p.Explosions[k];
        DrawItem(s, f.perslist, f.pictures.explozie, cx + e.DrawX, cy + e.DrawY, PatternOf(e.Phase));
    }
    DrawItem(s, f.perslist, f.pictures.status, 0, 401, 0);
    if (p.Paused) DrawItem(s, f.perslist, f.pictures.pause, 258, 216, 0);

    DrawItem(s, f.perslist, GamePictures::kBombIcon, 20, 442, 0);
    const int tens = DigitOf(p.BombsCarried / 10);
    Digit(s, f.perslist, Digit(s, f.perslist, 55, 441, tens), 441, DigitOf(p.BombsCarried));

    DrawItem(s, f.perslist, GamePictures::kInfotronIcon, 500, 420, 0);
    int x = DrawCounter(s, f.perslist, 540, 419, p.InfotronsTaken);
    DrawItem(s, f.perslist, GamePictures::kSeparator, x, 419, 0);
    x += WidthOf(f.perslist, GamePictures::kSeparator);
    DrawCounter(s, f.perslist, x, 419, p.InfotronsNeeded);

    DrawItem(s, f.perslist, GamePictures::kTimeIcon, 505, 450, 0);
    const auto seconds = static_cast<std::int64_t>(p.PlayTime / 1000);
    const auto minutes = static_cast<std::int32_t>(seconds / 60 % 100);
    x = Digit(s, f.perslist, 540, 449, DigitOf(minutes / 10));
    x = Digit(s, f.perslist, x, 449, DigitOf(minutes));
    DrawItem(s, f.perslist, GamePictures::kColon, x, 447, 0);
    x += WidthOf(f.perslist, GamePictures::kColon);
    const auto secs = static_cast<std::int32_t>(seconds % 60);
    x = Digit(s, f.perslist, x, 449, secs / 10);
    Digit(s, f.perslist, x, 449, secs % 10);

    // One icon per life, as far as the screen reaches: a count of lives can be far larger than the row of icons.
    const int life_step = WidthOf(f.perslist, GamePictures::kLife) + 5;
    for (int k = 0, x_life = 175; k < p.Lives && x_life < s.Width(); ++k, x_life += life_step)
        DrawItem(s, f.perslist, GamePictures::kLife, x_life, 454, 0);
}

kit::Surface DrawWholeLevel(const level::tlevel& lv, const assets::PictureList& patratele,
                            const assets::PictureList& perslist, std::int32_t player) {
    const int W = lv.Width, H = lv.Height;
    kit::Surface s(40 * (W + 2), 40 * (H + 2));
    // The backdrop is one screen's picture: repeated, it lies under a level of any size.
    if (patratele.Count() > 0 && patratele.Items(0).PatternWidth() > 0 && patratele.Items(0).PatternHeight() > 0)
        for (int y = 0; y < s.Height(); y += patratele.Items(0).PatternHeight())
            for (int x = 0; x < s.Width(); x += patratele.Items(0).PatternWidth()) DrawItem(s, patratele, 0, x, y, 0);
    for (int k = 1; k <= lv.EnemyCount; ++k) {
        const level::Enemy& e = lv.Enemies[k];
        DrawItem(s, patratele, e.Picture, static_cast<int>(e.X), static_cast<int>(e.Y), e.Frame);
    }
    CellPass(s, lv, patratele, level::LayerBelow, 0, H + 1, W + 1, 0, 0);
    CellPass(s, lv, patratele, level::LayerMiddle, 1, H, W, 0, 0);
    // The player's first pattern centred on his start, as the sprite engine places him.
    if (player >= 0 && player < perslist.Count()) {
        const assets::PictureItem& item = perslist.Items(player);
        DrawItem(s, perslist, player, lv.StartX - 20 + (40 - item.PatternWidth()) / 2,
                 lv.StartY - 20 + (40 - item.PatternHeight()) / 2, 0);
    }
    CellPass(s, lv, patratele, level::LayerAbove, 1, H, W, 0, 0);
    return s;
}

}  // namespace render
