// The records page, opened from the player screen with V: the selected player's record on every level of the set,
// fifteen levels a page (level, best time, par, wins and attempts), leafed through with Page Up and Page Down or the
// two arrows. Up and Down (or a click) choose a level, Enter (or a click on the chosen one) plays the replay of its
// best run, and Escape returns to the player screen.
#pragma once

#include <cstdint>

#include "frontend/menus.h"
#include "level/par_times.h"
#include "state/records.h"

namespace frontend {

inline constexpr std::int32_t kRecordsPerPage = 15;

struct RecordsPageState {
    std::int32_t Chosen = 1;  // the level chosen, 1..level count; its page is the one shown
    // A held Up or Down state, and for how many frames: the choice steps at once, then every 8 frames after 24.
    std::int32_t UpFrames = -1, DownFrames = -1;
    std::int32_t ReplayRequest = 0;  // a level whose replay the player asked for; the main window plays it
};

// What the page shows of the records: the selected player's, on the set now configured.
struct RecordsView {
    const state::Records& Records;
    const level::ParTimes& Par;
};

void RecordsPageFrame(Menus& m, RecordsPageState& s, const RecordsView& view);

}  // namespace frontend
