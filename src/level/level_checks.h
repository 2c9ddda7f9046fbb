// What must not be in a level: the faults a level record can hold that the game accepts but that trap, hide or
// cheat the player. The level tool prints them for a whole set and the level editor shows them while a level is
// drawn, both from here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level/level_record.h"

namespace level {

enum class LevelFault {
    StartOutside,     // the player's start lies outside rows and columns 1..Height, 1..Width
    NoExit,           // nothing to leave by
    QuotaTooHigh,     // more infotrons asked than the level holds, counting what crushed enemies become
    RepellerThrowsOut,  // a throw two cells back would land in or beyond the frame
    FanDriftsOut,     // a fan could drift the player into the frame
    TooManyEnemies,   // more enemy markers than the game keeps enemies
    ForbiddenCode,    // a code that only play itself writes, or that no tile set draws
    HiddenLastRow,    // 9 or 10 rows: centred on the whole screen, the last row sits behind the status panel
    ExitBlocked,      // the cell below the exit, where the player leaves, is not open ground
    FanNeverBlows,    // no cell where the player may stand lies in the fan's reach
    ExitUnreachable,  // from the start, no way leads to the cell below any exit
};

// One fault; Row and Col name its cell (0 when it concerns the whole level). Text says it in a sentence that
// names the cell, for a line of the level tool or the editor's list.
struct LevelProblem {
    LevelFault Fault;
    std::int32_t Row = 0;
    std::int32_t Col = 0;
    std::string Text;
    friend bool operator==(const LevelProblem&, const LevelProblem&) = default;
};

// Every fault of the level, in a fixed order: the level-wide ones first, then cell by cell in reading order.
std::vector<LevelProblem> CheckLevel(const LevelRecord& level);

// Whether a level may hold this code: one a tile set draws, and not one that only play writes. What the level
// editor offers to paint.
bool IsLevelCode(std::int32_t code);

// The short name of a fault, as lists of tolerated faults name it ("hidden-last-row").
const char* FaultName(LevelFault fault);

}  // namespace level
