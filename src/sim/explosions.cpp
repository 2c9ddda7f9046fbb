#include "sim/explosions.h"

#include "level/tile_code.h"
#include "sim/enemies.h"

namespace sim {

namespace {

using namespace level;

// A blast touches only cells of the level and its frame: one centred on the frame (a fall onto the player in the
// bottom row calls the blast on the frame cell below him) would otherwise reach beyond it, into cells that belong
// to no level. The frame itself survives every blast.
bool InFrame(const tlevel& lv, std::int32_t col, std::int32_t row) {
    return row >= 0 && col >= 0 && row <= lv.Height + 1 && col <= lv.Width + 1 && row < kGridSize && col < kGridSize;
}

void RemoveEnemiesAt(Game& g, std::int32_t col, std::int32_t row) {
    tlevel& lv = g.Level;
    // Removal moves the later enemies down, so the same number is looked at again.
    for (std::int32_t k = 1; k <= lv.EnemyCount;) {
        const Enemy& e = lv.Enemies[k];
        if (e.Col != col || e.Row != row) {
            ++k;
            continue;
        }
        // An enemy stepping left or up already counts in the cell it steps into, while the cell it left stays
        // reserved until it arrives. Taken by a blast that does not reach that cell, it would leave an invisible
        // wall there for the rest of the level; nothing else can hold a reserved enemy cell, so it is freed.
        if (e.MoveDir != edNone && (e.PrevCol != col || e.PrevRow != row) && InFrame(lv, e.PrevCol, e.PrevRow)) {
            LevelCell& left_behind = lv.CellAt(e.PrevRow, e.PrevCol);
            if (left_behind.Code == Occupied) left_behind.Code = Empty;
        }
        RemoveEnemy(lv, k);
    }
}

// The tips for a destroyed infotron: the first, the second and the third each once, then none.
void InfotronDestroyedTip(Game& g) {
    state::GameServices& s = g.Services;
    for (std::int32_t n : {2, 4, 7}) {
        if (!s.MessageShown(n)) {
            s.ShowMessage(n);
            return;
        }
    }
}

void ExplodeCell(Game& g, std::int32_t col, std::int32_t row) {
    if (!InFrame(g.Level, col, row)) return;
    LevelCell& cell = g.Level.CellAt(row, col);
    if (cell.Code == BombItem || cell.Code == ExplosiveCrate || cell.Code == ExplosiveBarrel) AreaExplosion(g, col, row);
    PlayState& p = g.Play;
    // Invincible mode does not protect against blasts: only the hit guard does.
    if (col == p.MurphyIntX / kCellSize && row == p.MurphyIntY / kCellSize && !p.HitGuard) {
        p.HitTimer = 0;
        p.PlayerHit = true;
        --p.Lives;
    }
    if (!SurvivesBlast(cell.Code)) {
        if (cell.Code == Infotron) InfotronDestroyedTip(g);
        cell.Code = Empty;
    }
    RemoveEnemiesAt(g, col, row);
}

void InfotronCell(Game& g, std::int32_t col, std::int32_t row) {
    if (!InFrame(g.Level, col, row)) return;
    LevelCell& cell = g.Level.CellAt(row, col);
    if (!SurvivesBlast(cell.Code)) cell.Code = Infotron;
    RemoveEnemiesAt(g, col, row);
}

template <typename CellFn>
void EachCellOfBlock(Game& g, std::int32_t col, std::int32_t row, CellFn fn) {
    for (std::int32_t r = row - 1; r <= row + 1; ++r)
        for (std::int32_t c = col - 1; c <= col + 1; ++c) fn(g, c, r);
}

}  // namespace

void ShowExplosion(Game& g, std::int32_t col, std::int32_t row) {
    g.Services.PlaySound("explozie");
    PlayState& p = g.Play;
    if (p.ExplosionCount >= kMaxExplosions) return;
    Explosion& e = p.Explosions[++p.ExplosionCount];
    e.DrawX = kCellSize * col - kCellSize;
    e.DrawY = kCellSize * row - kCellSize;
    e.Col = col;
    e.Row = row;
    e.Phase = 0;
    e.AgeMs = 0;
}

void AreaExplosion(Game& g, std::int32_t col, std::int32_t row) {
    ShowExplosion(g, col, row);
    // Emptied first, so that the block's own centre does not set this blast off again. A centre that survives
    // blasts (a boulder, the zapper the player stands in, a port) stays, as it does anywhere else in a block.
    if (InFrame(g.Level, col, row) && !SurvivesBlast(g.Level.CellAt(row, col).Code))
        g.Level.CellAt(row, col).Code = Empty;
    EachCellOfBlock(g, col, row, ExplodeCell);
    if (g.Play.Lives > 0) g.Play.HitGuard = true;
}

void InfotronExplosion(Game& g, std::int32_t col, std::int32_t row) {
    ShowExplosion(g, col, row);
    if (InFrame(g.Level, col, row) && !SurvivesBlast(g.Level.CellAt(row, col).Code))
        g.Level.CellAt(row, col).Code = Infotron;
    EachCellOfBlock(g, col, row, InfotronCell);
    if (g.Play.Lives > 0) g.Play.HitGuard = true;
}

void HitPlayerAt(Game& g, std::int32_t row, std::int32_t col) {
    if (g.Play.HitGuard) return;
    g.Play.HitTimer = 0;
    AreaExplosion(g, col, row);
}

void LayBomb(Game& g, std::int32_t col, std::int32_t row) {
    PlayState& p = g.Play;
    for (std::int32_t k = 1; k <= p.BombCount; ++k)
        if (p.Bombs[k].Col == col && p.Bombs[k].Row == row) return;
    if (p.BombCount >= kMaxBombs || !InFrame(g.Level, col, row)) return;
    TickingBomb& b = p.Bombs[++p.BombCount];
    b.Col = col;
    b.Row = row;
    b.Fuse = 0;
    b.BurntMs = 0;
    --p.BombsCarried;
    g.Level.CellAt(row, col).Code = Occupied;
}

void AnimateExplosions(Game& g, std::int32_t dt) {
    PlayState& p = g.Play;
    for (std::int32_t i = 1; i <= p.ExplosionCount;) {
        // The phase follows the whole milliseconds, so rounding never ends a picture a frame early.
        Explosion& e = p.Explosions[i];
        e.AgeMs += dt;
        e.Phase = 0.02 * static_cast<double>(e.AgeMs);
        if (e.AgeMs > 500) {
            RemoveRecord(p.Explosions, p.ExplosionCount, i);
            p.HitGuard = false;
        } else {
            ++i;
        }
    }
}

void TickBombs(Game& g, std::int32_t dt) {
    PlayState& p = g.Play;
    for (std::int32_t i = 1; i <= p.BombCount;) {
        // Counted in whole milliseconds: a bomb goes off in the first frame after 1000 ms, whatever the frame times.
        TickingBomb& b = p.Bombs[i];
        b.BurntMs += dt;
        b.Fuse = 0.02 * static_cast<double>(b.BurntMs);
        if (b.BurntMs > 1000) {
            AreaExplosion(g, p.Bombs[i].Col, p.Bombs[i].Row);
            RemoveRecord(p.Bombs, p.BombCount, i);
        } else {
            ++i;
        }
    }
}

}  // namespace sim
