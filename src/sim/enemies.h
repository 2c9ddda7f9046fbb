// The roaming enemies: wall following, the spinning of the first kind and the searching of the second, moves at
// the player's walking speed, and the blast when one comes into the player's cell.
#pragma once

#include <cstdint>

#include "level/level.h"
#include "sim/game.h"

namespace sim {

// Once per unpaused frame, after the moving objects and before the explosions age. Each enemy present is visited
// once, also when blasts remove others during the pass.
void UpdateEnemies(Game& g, std::int32_t dt);

// Enemy k (1..EnemyCount) leaves the list; the later enemies and their EnemyTurn entries move down one number.
// Its cells are left as they are.
void RemoveEnemy(level::tlevel& level, std::int32_t k);

}  // namespace sim
