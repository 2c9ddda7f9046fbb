// The game's own pictures the play field draws, found once in the picture list after it is loaded.
#pragma once

#include "assets/asset_names.h"
#include "assets/picture_list.h"

namespace render {

struct GamePictures {
    // Items of the game's picture list found by number.
    static constexpr int kTimeIcon = assets::kItemTimeIcon;
    static constexpr int kInfotronIcon = assets::kItemInfotronIcon;
    static constexpr int kLife = assets::kItemLife;
    static constexpr int kBombIcon = assets::kItemBombIcon;
    static constexpr int kDigit0 = assets::kItemDigit0;  // digits 0..9 follow it
    static constexpr int kSeparator = assets::kItemSeparator;
    static constexpr int kColon = assets::kItemColon;

    int fondlm = -1;
    int explozie = -1;
    int status = -1;
    int pause = -1;
    int mesajfond = -1;
    // The level-end banners, by outcome.
    int youmadeit = -1;
    int killed = -1;
    int aborted = -1;
};

// Finds the named pictures; a missing one throws assets::ArchiveError "Image 'name' not found". Numbered items
// are checked as well, so a short archive fails here rather than in the middle of play.
GamePictures ResolveGamePictures(const assets::PictureList& perslist);

}  // namespace render
