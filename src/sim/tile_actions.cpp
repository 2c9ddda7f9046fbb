/*
 * Turns the player's keys and position into changes to the level's cells and the play state.
 * HandleDirection reads the code one step along d and passes it to the single rule that matches
 * it: collecting or digging, a port, a detonator, a repeller, the zapper, or a push. CheckStanding
 * handles the exit above the player and the repeller or zapper under him. A move is only started
 * here, by setting MoveState and one target coordinate; nothing here moves the player's centre.
 */
#include "sim/tile_actions.h"

#include <algorithm>

#include "level/tile_code.h"
#include "sim/explosions.h"

namespace sim {

namespace {

using namespace level;

// Cells beyond the frame hold whatever earlier levels left there: the rules read them as solid frame.
std::int32_t CodeAt(const Game& g, std::int32_t r, std::int32_t c) {
    const tlevel& lv = g.Level;
    // Example: with Width 20, column 21 is the frame and is read from the grid, while column 22
    // reads as FrameHorizontal whatever the grid holds.
    if (r < 0 || c < 0 || r > lv.Height + 1 || c > lv.Width + 1 || r >= kGridSize || c >= kGridSize)
        return FrameHorizontal;
    return lv.CellAt(r, c).Code;
}

// Depends on the codes Infotron..BombItem forming one run, as CircuitA..CircuitC do below.
bool IsCollectable(std::int32_t code) { return code >= Infotron && code <= BombItem; }
bool IsCircuit(std::int32_t code) { return code >= CircuitA && code <= CircuitC; }

// Row and column steps of a direction.
std::int32_t RowStep(std::int32_t d) { return d == dirUp ? -1 : d == dirDown ? 1 : 0; }
std::int32_t ColStep(std::int32_t d) { return d == dirLeft ? -1 : d == dirRight ? 1 : 0; }

// The eating code of a circuit dug by a player moving d: each circuit has four, in the order right, left, up, down.
std::int32_t EatingCode(std::int32_t circuit, std::int32_t d) {
    // Example: CircuitB dug moving up gives EatingCircuitB + 2. Any code other than CircuitA or
    // CircuitB gets CircuitC's codes.
    const std::int32_t first = circuit == CircuitA ? EatingCircuitA : circuit == CircuitB ? EatingCircuitB : EatingCircuitC;
    const std::int32_t offset = d == dirRight ? 0 : d == dirLeft ? 1 : d == dirUp ? 2 : 3;
    return first + offset;
}

void Walk(Game& g, std::int32_t d, double cells) {
    PlayState& p = g.Play;
    // Only the target coordinate on d's axis is written; the other is left as it was.
    const double distance = kCellSize * cells;
    p.MoveState = d;  // mvUp..mvRight are dirUp..dirRight
    if (d == dirUp) p.MurphyTargetY = p.MurphyY - distance;
    if (d == dirDown) p.MurphyTargetY = p.MurphyY + distance;
    if (d == dirLeft) p.MurphyTargetX = p.MurphyX - distance;
    if (d == dirRight) p.MurphyTargetX = p.MurphyX + distance;
}

void AddLife(PlayState& p) {
    // A life item taken at 6 lives still lets the player walk in and still plays its sound.
    if (p.Lives < 6) ++p.Lives;
}

void CollectDigOrTake(Game& g, std::int32_t d, std::int32_t r1, std::int32_t q1) {
    PlayState& p = g.Play;
    LevelCell& n1 = g.Level.CellAt(r1, q1);
    const std::int32_t code = n1.Code;
    // Without Space the player walks one cell in. Only a circuit's cell changes here, to its
    // eating code for d, which the tile animation turns into Empty once it has run.
    if (!g.Input.SpaceHeld) {
        Walk(g, d, 1);
        if (code == Infotron) {
            ++p.InfotronsTaken;
            g.Services.PlaySound("infotron");
        } else if (code == LifeItem) {
            AddLife(p);
            g.Services.PlaySound("infotron");
        } else if (code == BombItem) {
            ++p.BombsCarried;
            g.Services.PlaySound("infotron");
        } else if (IsCircuit(code)) {
            g.Services.PlaySound("manancacircuit");
            n1.Code = EatingCode(code, d);
        }
        return;
    }
    // Taking without moving: life items, soft ground and empty cells cannot be taken.
    if (IsCircuit(code)) {
        n1.Code = CircuitSnapped;
    } else if (code == Infotron) {
        n1.Code = InfotronSnapped;
        ++p.InfotronsTaken;
        g.Services.PlaySound("infotron");
    } else if (code == BombItem) {
        ++p.BombsCarried;
    } else {
        return;
    }
    // Phase 0 starts the taken cell's animation from its first frame, and (SnapCol, SnapRow) marks
    // which cell mvSnap is taking.
    n1.Phase = 0;
    p.SnapCol = q1;
    p.SnapRow = r1;
    p.MoveState = mvSnap;
}

std::int32_t PortOf(std::int32_t d) {
    switch (d) {
    case dirUp: return PortUp;
    case dirDown: return PortDown;
    case dirLeft: return PortLeft;
    default: return PortRight;
    }
}

// The repeller the player may enter moving d: the one that throws him back the way he came.
std::int32_t RepellerEnteredBy(std::int32_t d) {
    switch (d) {
    case dirUp: return RepellerDown;
    case dirDown: return RepellerUp;
    case dirLeft: return RepellerRight;
    default: return RepellerLeft;
    }
}

// Whether a move of the player's centre along d for the given number of cells stays on the playable cells.
bool LandsInside(const Game& g, std::int32_t r, std::int32_t q, std::int32_t d, std::int32_t cells) {
    const std::int32_t row = r + RowStep(d) * cells, col = q + ColStep(d) * cells;
    return row >= 1 && row <= g.Level.Height && col >= 1 && col <= g.Level.Width;
}

bool PassPort(Game& g, std::int32_t r, std::int32_t q, std::int32_t d) {
    const tlevel& lv = g.Level;
    // The player must stand at least two cells from the frame along d so that he lands inside:
    // moving up from row 3 lands on row 1, while from row 2 the move is refused.
    const bool away_from_edge = (d == dirUp && r > 2) || (d == dirDown && r < lv.Height - 1) ||
                                (d == dirLeft && q > 2) || (d == dirRight && q < lv.Width - 1);
    if (!away_from_edge) return false;
    const std::int32_t n2 = CodeAt(g, r + 2 * RowStep(d), q + 2 * ColStep(d));
    if (n2 == Boulder || n2 == ExplosiveCrate || n2 == ExplosiveBarrel) return false;
    Walk(g, d, 2);
    PlayState& p = g.Play;
    // No sound: what lies beyond the port is counted, and cleared once the player stands in it.
    if (n2 == Infotron) ++p.InfotronsTaken;
    if (n2 == LifeItem) AddLife(p);
    if (n2 == BombItem) ++p.BombsCarried;
    return true;
}

bool Push(Game& g, std::int32_t r, std::int32_t q, std::int32_t d, std::int32_t n1) {
    const tlevel& lv = g.Level;
    PlayState& p = g.Play;
    const bool sideways_pushable = n1 == Boulder || n1 == ExplosiveCrate || n1 == ExplosiveBarrel;
    bool pushed = false;
    // Crates go up and down as well as sideways; boulders and barrels go only sideways. The edge
    // tests keep the object's new cell, two away, inside: a push left needs q > 2.
    if (d == dirUp && r > 2 && n1 == ExplosiveCrate) {
        p.MurphyTargetY = p.MurphyY - kCellSize;
        p.MoveState = mvPushUp;
        p.PushUp = pushed = true;
    } else if (d == dirDown && r < lv.Height - 1 && n1 == ExplosiveCrate) {
        p.MurphyTargetY = p.MurphyY + kCellSize;
        p.MoveState = mvPushDown;
        p.PushDown = pushed = true;
    } else if (d == dirLeft && q > 2 && sideways_pushable) {
        p.MurphyTargetX = p.MurphyX - kCellSize;
        p.MoveState = mvPushLeft;
        p.PushLeft = pushed = true;
    } else if (d == dirRight && q < lv.Width - 1 && sideways_pushable) {
        p.MurphyTargetX = p.MurphyX + kCellSize;
        p.MoveState = mvPushRight;
        p.PushRight = pushed = true;
    }
    if (pushed) g.Services.PlaySound("impinge");
    return pushed;
}

}  // namespace

void CheckBlocked(Game& g, std::int32_t r, std::int32_t q) {
    // Columns 1 and Width are skipped, since a cell two to the side of them would lie in or past
    // the frame.
    if (q <= 1 || q >= g.Level.Width) return;
    // Free means a neighbour holds something to collect, or a cell two to the side is Empty and
    // leaves room for a push.
    const bool free = IsCollectable(CodeAt(g, r, q + 1)) || IsCollectable(CodeAt(g, r, q - 1)) ||
                      IsCollectable(CodeAt(g, r - 1, q)) || IsCollectable(CodeAt(g, r + 1, q)) ||
                      CodeAt(g, r, q + 2) == Empty || CodeAt(g, r, q - 2) == Empty;
    state::GameServices& s = g.Services;
    if (free) {
        if (s.MessageShown(5) && !s.MessageShown(6)) s.ShowMessage(6);
    } else if (!s.MessageShown(5)) {
        s.ShowMessage(5);
    }
}

void TryLayBomb(Game& g, std::int32_t r, std::int32_t q, std::int32_t d) {
    if (g.Input.CtrlHeld && d == dirNone && g.Play.BombsCarried > 0) LayBomb(g, q, r);
}

void RepelHit(Game& g, std::int32_t r, std::int32_t q) {
    PlayState& p = g.Play;
    if (p.HitGuard) return;
    p.HitTimer = 0;
    ShowExplosion(g, q, r);
    p.PlayerHit = true;
    --p.Lives;
}

void CheckStanding(Game& g, std::int32_t r, std::int32_t q, std::int32_t& d) {
    PlayState& p = g.Play;
    // The exit counts when it is in the cell above the player. Exiting is set only once, so the
    // ending and its sound start only on the first frame with enough infotrons.
    if (CodeAt(g, r - 1, q) == Exit) {
        if (p.InfotronsTaken >= p.InfotronsNeeded && !p.Exiting) {
            p.LevelResult = ResultMadeIt;
            p.Exiting = true;
            g.Services.PlaySound("termina");
        }
        if (p.InfotronsTaken < p.InfotronsNeeded && !g.Services.MessageShown(3)) g.Services.ShowMessage(3);
    }
    const std::int32_t here = CodeAt(g, r, q);
    std::int32_t throw_dir = dirNone;
    if (here == RepellerDown) throw_dir = dirDown;
    if (here == RepellerUp) throw_dir = dirUp;
    if (here == RepellerRight) throw_dir = dirRight;
    if (here == RepellerLeft) throw_dir = dirLeft;
    if (throw_dir != dirNone) {
        // A repeller next to the frame would throw the player into it or beyond: he is thrown only as far as the
        // playable cells reach (back to the cell he came from), and not at all if even that lies outside.
        const std::int32_t cells = LandsInside(g, r, q, throw_dir, 2) ? 2 : LandsInside(g, r, q, throw_dir, 1) ? 1 : 0;
        if (cells > 0) {
            Walk(g, throw_dir, cells);
            d = dirNone;
            RepelHit(g, r, q);
        }
    }
    if (here == Zapper && !p.HitGuard) {
        const double phase = g.Level.CellAt(r, q).Phase;
        // The zapper hurts only while its phase is strictly between 2 and 6.
        if (phase > 2 && phase < 6) HitPlayerAt(g, r, q);
    }
}

void HandleDirection(Game& g, TMurphy& sprite, std::int32_t r, std::int32_t q, std::int32_t d) {
    if (d == dirNone) return;
    const CharacterPictures& pics = sprite.Pictures.For(g.Settings.Character);
    // The walking picture is set for d even when nothing ahead lets a move start.
    const std::int32_t walking = d == dirUp ? pics.Up : d == dirDown ? pics.Down : d == dirLeft ? pics.Left : pics.Right;
    SetAnimation(sprite, walking, 2, true, 0.01);

    const std::int32_t r1 = r + RowStep(d), q1 = q + ColStep(d);
    const std::int32_t n1 = CodeAt(g, r1, q1);
    if (IsCollectable(n1)) {
        CollectDigOrTake(g, d, r1, q1);
    } else if (n1 == PortOf(d)) {
        PassPort(g, r, q, d);
    } else if (n1 == Detonator) {
        Detonate(g, r, q);
    } else if (n1 == DetonatorOnce) {
        // A single-use detonator works only when entered from above, and then becomes
        // DetonatorUsed.
        if (d == dirDown) {
            Detonate(g, r, q);
            g.Level.CellAt(r1, q1).Code = DetonatorUsed;
        }
    } else if (n1 == RepellerEnteredBy(d)) {
        Walk(g, d, 1);
    } else if (n1 == Zapper) {
        // The zapper can be crossed only sideways, and only once its phase is past 6.
        if ((d == dirLeft || d == dirRight) && g.Level.CellAt(r1, q1).Phase > 6) Walk(g, d, 1);
    } else if (CodeAt(g, r + 2 * RowStep(d), q + 2 * ColStep(d)) == Empty) {
        Push(g, r, q, d, n1);
    }
}

void Detonate(Game& g, std::int32_t r, std::int32_t q) {
    const tlevel& lv = g.Level;
    // The window spans 21 by 21 cells, cut to the playable cells: for r = 5, rows 1..15 are
    // scanned.
    const std::int32_t last_row = std::min(lv.Height, r + 10), last_col = std::min(lv.Width, q + 10);
    for (std::int32_t row = std::max(1, r - 10); row <= last_row; ++row)
        for (std::int32_t col = std::max(1, q - 10); col <= last_col; ++col) {
            const std::int32_t code = lv.CellAt(row, col).Code;
            if (code == ExplosiveCrate || code == ExplosiveBarrel) AreaExplosion(g, col, row);
        }
}

}  // namespace sim
