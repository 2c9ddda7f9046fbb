// The game's own pictures the play field draws, found once in the picture list after it is loaded.
#pragma once

#include "assets/picture_list.h"

namespace render {

struct GamePictures {
    // Items of the game's picture list found by number.
    static constexpr int kTimeIcon = 24;
    static constexpr int kInfotronIcon = 25;
    static constexpr int kLife = 26;
    static constexpr int kBombIcon = 28;
    static constexpr int kDigit0 = 29;  // digits 0..9 are items 29..38
    static constexpr int kSeparator = 39;
    static constexpr int kColon = 40;

    int fondlm = -1;
    int explozie = -1;
    int status = -1;
    int pause = -1;
    int mesajfond = -1;
};

// Finds the named pictures; a missing one throws assets::ArchiveError "Image 'name' not found". Numbered items
// are checked as well, so a short archive fails here rather than in the middle of play.
GamePictures ResolveGamePictures(const assets::PictureList& perslist);

}  // namespace render
