#include "sim/enemies.h"

namespace sim {

void UpdateEnemies(Game&, std::int32_t) {}

void RemoveEnemy(level::tlevel& lv, std::int32_t k) {
    for (std::int32_t i = k; i < lv.EnemyCount; ++i) {
        lv.Enemies[i] = lv.Enemies[i + 1];
        lv.EnemyTurn[i] = lv.EnemyTurn[i + 1];
    }
    --lv.EnemyCount;
}

}  // namespace sim
