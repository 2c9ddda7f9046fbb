// Walking the enemy list while blasts remove enemies from it. A blast removes enemies only whole cells at a time
// (every enemy standing in a cell of its block goes) and keeps the order of the rest, so the enemies left are the
// old list minus every enemy of some cells. A note of the enemies' cells taken before the blast then tells
// where the walk goes on afterwards: each enemy still present is visited once and a removed one never.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "level/level.h"

namespace sim {

class EnemyWalk {
public:
    // Takes the note; cheap enough to take just before each blast.
    explicit EnemyWalk(const level::tlevel& lv) : count_(std::min(lv.EnemyCount, level::kMaxEnemies)) {
        for (std::int32_t k = 1; k <= count_; ++k) cells_[Slot(k)] = Cell(lv.Enemies[k]);
    }

    // The number, in the list as it is now, of the first enemy that came after enemy k of the noted list and is
    // still present; EnemyCount + 1 when none is.
    std::int32_t NextAfter(std::int32_t k, const level::tlevel& now) const {
        // Enemies sharing a cell share their fate, so matching each survivor with the first noted enemy of its
        // cell pairs every one with itself.
        std::int32_t j = 1;
        for (std::int32_t i = 1; i <= k && i <= count_; ++i)
            if (j <= now.EnemyCount && Cell(now.Enemies[j]) == cells_[Slot(i)]) ++j;
        return j;
    }

private:
    static level::CellPos Cell(const level::Enemy& e) { return level::CellPos{e.Row, e.Col}; }
    static std::size_t Slot(std::int32_t k) { return static_cast<std::size_t>(k - 1); }

    std::int32_t count_;
    std::array<level::CellPos, level::kMaxEnemies> cells_{};
};

}  // namespace sim
