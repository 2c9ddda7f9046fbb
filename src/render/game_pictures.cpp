/*
 * Looks up the play field's named pictures once in the loaded picture list, then checks that the
 * list is long enough for the numbered status-panel items.
 */
#include "render/game_pictures.h"

#include <string>

#include "assets/archive_error.h"

namespace render {

GamePictures ResolveGamePictures(const assets::PictureList& perslist) {
    GamePictures p;
    p.fondlm = perslist.FindIndex("fondlm");
    p.explozie = perslist.FindIndex("explozie");
    p.status = perslist.FindIndex("status");
    p.pause = perslist.FindIndex("pause");
    p.mesajfond = perslist.FindIndex("mesajfond");
    p.youmadeit = perslist.FindIndex("youmadeit");
    p.killed = perslist.FindIndex("killed");
    p.aborted = perslist.FindIndex("aborted");
    // Numbered items are read by fixed index, and the message treats kColon as the last one
    // needed. Count() must exceed it, so a list of exactly kColon items is still too short.
    if (perslist.Count() <= GamePictures::kColon)
        throw assets::ArchiveError("", "the game's picture list has " + std::to_string(perslist.Count()) +
                                           " items; the status panel needs items up to " +
                                           std::to_string(GamePictures::kColon));
    return p;
}

}  // namespace render
