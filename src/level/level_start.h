// Level start: turning a level record read into the level object into a level ready for play.
// The steps here change only what they are given; the main window's loadlevel strings them together, and the rules
// begin the level with the steps that belong to its play (the starting phases, the infotrons needed).
#pragma once

#include <cstdint>
#include <string>

#include "assets/picture_list.h"
#include "kit/random.h"
#include "level/level.h"
#include "level/tile_anim.h"

namespace level {

// Every cell of the 101 x 101 grid back to layer 100 with no spare, pattern base, phase or shifts. The codes
// stay: cells outside the next level's frame keep old codes, which nothing reads.
void ResetGrid(tlevel& level);

// The border around rows 1..Height and columns 1..Width: only the codes are set.
void BuildFrame(tlevel& level);

// Each enemy marker of the playable area, in reading order (row by row, left to right), becomes an enemy and
// its cell Occupied. The reader has already refused levels with more than 100 markers.
void PlaceEnemies(tlevel& level);

// The player must start on a playable cell: every rule finds his cell from his position. A start outside rows
// and columns 1..Height and 1..Width throws LevelError naming the set file and level k.
void CheckPlayerStart(const tlevel& level, const std::string& set_file, std::int32_t k);

// Loads the level's tile-set archive from program_dir into `tiles` unless it is the one loaded now (names
// compared exactly, case included), and records it in `loaded`. Returns whether an archive was read.
// A failure throws LevelError naming the set file and level k. An archive that cannot be read leaves the list
// empty and `loaded` too, so the next level start loads its tile set afresh; an empty name changes nothing.
bool SwitchTileSet(assets::PictureList& tiles, std::string& loaded, const std::string& program_dir,
                   const tlevel& level, const std::string& set_file, std::int32_t k);

// Gives every playable cell its drawing shifts from the tile set. A cell whose code has no picture in `tiles`
// throws LevelError naming the set file, level k, the cell and the code.
void PrepareCells(tlevel& level, const assets::PictureList& tiles, const std::string& set_file, std::int32_t k);

// The infotrons needed to open the exit: the level's quota, or when that is 0 the infotrons it holds. A level
// with no playable cell needs none, whatever its quota.
std::int32_t InfotronsNeeded(const tlevel& level);

// Every animated playable cell starts at a random phase, drawn in reading order; frame cells keep theirs.
void DrawStartingPhases(tlevel& level, const TileAnimTable& anim, kit::Random& random);

}  // namespace level
