#include "level/level_checks.h"

#include <deque>

#include "level/legend.h"
#include "level/level.h"
#include "level/tile_code.h"

namespace level {

namespace {

// A crushed enemy of the second kind turns its 3 x 3 block into infotrons: at most nine.
constexpr std::int32_t kInfotronsPerCrushedEnemy = 9;

// The fans' reach, as the player's move step looks for them: a right fan 1..4 columns to his left, a left fan
// 1..3 to his right, in his row or the two above; only rows (and, for right fans, columns) above 3 are looked at,
// and a left fan only for columns before Width - 3.
constexpr std::int32_t kFanRightReach = 4;
constexpr std::int32_t kFanLeftReach = 3;
constexpr std::int32_t kFanRowsBelow = 2;
constexpr std::int32_t kFanFirstLine = 4;  // the first row, and for right fans column, looked at

// Rows a level of at most this height is centred on the whole picture without scrolling; from 9 rows its last row
// lies behind the status panel.
constexpr std::int32_t kFirstHiddenHeight = 9;
constexpr std::int32_t kLastHiddenHeight = 10;

std::string CellText(std::int32_t row, std::int32_t col) {
    return "row " + std::to_string(row) + ", column " + std::to_string(col);
}

// Cells the player walks into (and empties): the only ground he is sure to stand on.
bool IsOpenGround(std::int32_t code) { return code >= Infotron && code <= BombItem; }

// Cells the player may come to stand in some time: open ground, what moves or breaks away (boulders, crates,
// barrels, breakable walls, enemies and the cells they roam), and the zapper he steps into.
bool MayBecomeStandable(std::int32_t code) {
    return (code >= CircuitSnapped && code <= ExplosiveBarrel) || (code >= kFirstBreakableWall && code <= EnemyStartB) ||
           code == Zapper || (code >= EatingCircuitA && code <= EatingCircuitLast);
}

// Codes only play writes (taken, rolling, reserved, being eaten) and codes no tile set has a picture for.
bool IsForbiddenCode(std::int32_t code) {
    return code < 0 || code > kLastLegendCode || (code >= CircuitSnapped && code <= Occupied) || code >= EatingCircuitA;
}

const char* CodeNote(std::int32_t code) {
    if (code < 0 || code > kLastLegendCode) return "no tile set draws it";
    if (code >= EatingCircuitA) return "a circuit being eaten, which only play writes";
    return "a passing state that only play writes";
}

class Checker {
public:
    explicit Checker(const LevelRecord& level) : l_(level) {}

    std::vector<LevelProblem> Run() {
        CheckStart();
        CheckHeight();
        CheckCounts();
        CheckExitReachable();
        for (std::int32_t r = 1; r <= l_.Height; ++r)
            for (std::int32_t c = 1; c <= l_.Width; ++c) CheckCell(r, c);
        return std::move(problems_);
    }

private:
    void Add(LevelFault fault, std::int32_t row, std::int32_t col, std::string text) {
        problems_.push_back(LevelProblem{fault, row, col, std::move(text)});
    }

    std::int32_t Code(std::int32_t r, std::int32_t c) const { return l_.Cell(r, c).Code; }
    bool Inside(std::int32_t r, std::int32_t c) const { return r >= 1 && r <= l_.Height && c >= 1 && c <= l_.Width; }

    void CheckStart() {
        if (StartInPlayableCells(l_.StartX, l_.StartY, l_.Width, l_.Height)) return;
        Add(LevelFault::StartOutside, 0, 0,
            "the start (x " + std::to_string(l_.StartX) + ", y " + std::to_string(l_.StartY) +
                ") lies outside the playable cells");
    }

    void CheckHeight() {
        if (l_.Height < kFirstHiddenHeight || l_.Height > kLastHiddenHeight) return;
        Add(LevelFault::HiddenLastRow, 0, 0,
            "its " + std::to_string(l_.Height) +
                " rows do not scroll and its last row lies behind the status panel (at most 8, or 11 and more)");
    }

    void CheckCounts() {
        std::int32_t exits = 0, infotrons = 0, markers = 0, bursting = 0;
        for (const StoredCell& cell : l_.Cells) {
            exits += cell.Code == Exit;
            infotrons += cell.Code == Infotron;
            markers += cell.Code == EnemyStartA || cell.Code == EnemyStartB;
            bursting += cell.Code == EnemyStartB;
        }
        if (exits == 0) Add(LevelFault::NoExit, 0, 0, "it has no exit");
        const std::int64_t most = infotrons + std::int64_t{kInfotronsPerCrushedEnemy} * bursting;
        if (l_.InfotronQuota > most)
            Add(LevelFault::QuotaTooHigh, 0, 0,
                "it asks for " + std::to_string(l_.InfotronQuota) + " infotrons but holds " +
                    std::to_string(infotrons) +
                    (bursting == 1   ? " and its bursting enemy gives at most " + std::to_string(most - infotrons) + " more"
                     : bursting > 1 ? " and its " + std::to_string(bursting) + " bursting enemies give at most " +
                                          std::to_string(most - infotrons) + " more"
                                    : ""));
        if (markers > kMaxEnemies)
            Add(LevelFault::TooManyEnemies, 0, 0,
                "it holds " + std::to_string(markers) + " enemy markers; the game keeps at most " +
                    std::to_string(kMaxEnemies) + " enemies");
    }

    // The way out, found generously so that a sound level is never flagged: the player walks the four ways
    // through every cell he may come to stand in (open ground, what he digs, pushes, blows up or waits for to
    // move away); he passes a port only the way it points, from the cell before it to the cell beyond, whatever
    // that cell holds (a port clears even a wall beyond it, and what blocks it may move away); and a
    // repeller entered from its open side throws him two cells on, into whatever lies there, as levels that
    // make him pay a life for a way in rely on. Fans are left out: what they do depends on where he stands.
    // The start's own cell counts as reached whatever it holds. Only exits with open ground below them count;
    // ExitBlocked speaks for the others.
    void CheckExitReachable() {
        if (!StartInPlayableCells(l_.StartX, l_.StartY, l_.Width, l_.Height)) return;
        const auto width = static_cast<std::size_t>(l_.Width);
        auto index = [width](std::int32_t r, std::int32_t c) {
            return static_cast<std::size_t>(r - 1) * width + static_cast<std::size_t>(c - 1);
        };
        std::int32_t exit_row = 0, exit_col = 0;
        for (std::int32_t r = 1; r < l_.Height && exit_row == 0; ++r)
            for (std::int32_t c = 1; c <= l_.Width && exit_row == 0; ++c)
                if (Code(r, c) == Exit && IsOpenGround(Code(r + 1, c))) exit_row = r, exit_col = c;
        if (exit_row == 0) return;

        std::vector<bool> reached(l_.Cells.size(), false);
        std::deque<CellPos> open;
        auto reach = [&](std::int32_t r, std::int32_t c) {
            if (!Inside(r, c) || reached[index(r, c)]) return;
            reached[index(r, c)] = true;
            open.push_back(CellPos{r, c});
        };
        const CellPos start = CellOfPoint(l_.StartX, l_.StartY);
        reach(start.Row, start.Col);
        // Each way the player moves, the port he passes that way and the repeller he enters that way (which
        // throws him back the way he came).
        struct Way {
            std::int32_t dr, dc, port, repeller;
        };
        constexpr Way kWays[] = {{0, 1, PortRight, RepellerLeft},
                                 {1, 0, PortDown, RepellerUp},
                                 {0, -1, PortLeft, RepellerRight},
                                 {-1, 0, PortUp, RepellerDown}};
        while (!open.empty()) {
            const CellPos at = open.front();
            open.pop_front();
            for (const Way& w : kWays) {
                const std::int32_t nr = at.Row + w.dr, nc = at.Col + w.dc;
                if (!Inside(nr, nc)) continue;
                const std::int32_t code = Code(nr, nc);
                if (MayBecomeStandable(code)) {
                    reach(nr, nc);
                } else if (code == w.port && Inside(nr + w.dr, nc + w.dc)) {
                    reach(nr + w.dr, nc + w.dc);
                } else if (code == w.repeller) {
                    reach(nr - 2 * w.dr, nc - 2 * w.dc);
                }
            }
        }
        for (std::int32_t r = 1; r < l_.Height; ++r)
            for (std::int32_t c = 1; c <= l_.Width; ++c)
                if (Code(r, c) == Exit && reached[index(r + 1, c)]) return;
        Add(LevelFault::ExitUnreachable, exit_row, exit_col,
            "no way leads from the start to the cell below the exit at " + CellText(exit_row, exit_col));
    }

    void CheckCell(std::int32_t r, std::int32_t c) {
        const std::int32_t code = Code(r, c);
        if (IsForbiddenCode(code))
            Add(LevelFault::ForbiddenCode, r, c,
                "code " + std::to_string(code) + " at " + CellText(r, c) + " is " + CodeNote(code));
        if (code == Exit && !(Inside(r + 1, c) && IsOpenGround(Code(r + 1, c))))
            Add(LevelFault::ExitBlocked, r, c,
                "the exit at " + CellText(r, c) + " has no open ground below it, where the player leaves");
        if (code >= RepellerRight && code <= RepellerLeft) CheckRepeller(r, c, code);
        if (code == FanLeft || code == FanRight) CheckFan(r, c, code == FanRight ? 1 : -1);
    }

    // A repeller throws the player who stands in it two cells on, whatever lies there.
    void CheckRepeller(std::int32_t r, std::int32_t c, std::int32_t code) {
        std::int32_t tr = r, tc = c;
        const char* way = "";
        switch (code) {
        case RepellerRight: tc += 2; way = "right"; break;
        case RepellerUp: tr -= 2; way = "up"; break;
        case RepellerDown: tr += 2; way = "down"; break;
        default: tc -= 2; way = "left"; break;
        }
        if (!Inside(tr, tc))
            Add(LevelFault::RepellerThrowsOut, r, c,
                std::string("the repeller at ") + CellText(r, c) + " throws the player " + way +
                    " into or past the frame");
    }

    // Whether the move step, with the player in (r, q), finds this fan (at fr, fc, blowing `way`).
    bool Blows(std::int32_t fr, std::int32_t fc, std::int32_t way, std::int32_t r, std::int32_t q) const {
        if (!Inside(r, q) || r < kFanFirstLine || r < fr || r > fr + kFanRowsBelow) return false;
        if (way > 0) return q >= kFanFirstLine && q > fc && q <= fc + kFanRightReach;
        return q < l_.Width - 3 && q < fc && q >= fc - kFanLeftReach;
    }

    void CheckFan(std::int32_t fr, std::int32_t fc, std::int32_t way) {
        bool blows = false, drifts_out = false;
        for (std::int32_t r = fr; r <= fr + kFanRowsBelow; ++r) {
            for (std::int32_t q = fc - kFanLeftReach; q <= fc + kFanRightReach; ++q) {
                if (!Blows(fr, fc, way, r, q) || !MayBecomeStandable(Code(r, q))) continue;
                blows = true;
                // The drift goes on while the fan reaches the player's cell: it carries him one cell past the
                // reach, into the frame if nothing he cannot walk through stands in between.
                std::int32_t x = q;
                while (Inside(r, x) && Blows(fr, fc, way, r, x) && MayBecomeStandable(Code(r, x))) x += way;
                if (!Inside(r, x)) drifts_out = true;
            }
        }
        const std::string fan = std::string(way > 0 ? "right" : "left") + " fan at " + CellText(fr, fc);
        if (!blows)
            Add(LevelFault::FanNeverBlows, fr, fc,
                "the " + fan + " never blows: no cell where the player may stand lies in its reach");
        if (drifts_out)
            Add(LevelFault::FanDriftsOut, fr, fc, "the " + fan + " can drift the player into the frame");
    }

    const LevelRecord& l_;
    std::vector<LevelProblem> problems_;
};

}  // namespace

std::vector<LevelProblem> CheckLevel(const LevelRecord& level) { return Checker(level).Run(); }

bool IsLevelCode(std::int32_t code) { return !IsForbiddenCode(code); }

const char* FaultName(LevelFault fault) {
    switch (fault) {
    case LevelFault::StartOutside: return "start-outside";
    case LevelFault::NoExit: return "no-exit";
    case LevelFault::QuotaTooHigh: return "quota-too-high";
    case LevelFault::RepellerThrowsOut: return "repeller-throws-out";
    case LevelFault::FanDriftsOut: return "fan-drifts-out";
    case LevelFault::TooManyEnemies: return "too-many-enemies";
    case LevelFault::ForbiddenCode: return "forbidden-code";
    case LevelFault::HiddenLastRow: return "hidden-last-row";
    case LevelFault::ExitBlocked: return "exit-blocked";
    case LevelFault::FanNeverBlows: return "fan-never-blows";
    case LevelFault::ExitUnreachable: return "exit-unreachable";
    }
    return "?";
}

}  // namespace level
