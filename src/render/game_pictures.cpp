#include "render/game_pictures.h"

#include <string>

#include "assets/archive_error.h"

namespace render {

GamePictures ResolveGamePictures(const assets::PictureList& perslist) {
    GamePictures p;
    p.fondlm = perslist.IndexOf("fondlm");
    p.explozie = perslist.IndexOf("explozie");
    p.status = perslist.IndexOf("status");
    p.pause = perslist.IndexOf("pause");
    p.mesajfond = perslist.IndexOf("mesajfond");
    p.youmadeit = perslist.IndexOf("youmadeit");
    p.killed = perslist.IndexOf("killed");
    p.aborted = perslist.IndexOf("aborted");
    for (auto [index, name] : {std::pair{p.fondlm, "fondlm"}, std::pair{p.explozie, "explozie"},
                               std::pair{p.status, "status"}, std::pair{p.pause, "pause"},
                               std::pair{p.mesajfond, "mesajfond"}, std::pair{p.youmadeit, "youmadeit"},
                               std::pair{p.killed, "killed"}, std::pair{p.aborted, "aborted"}}) {
        if (index < 0) perslist.Find(name);  // throws the game's "Image '...' not found"
    }
    if (perslist.Count() <= GamePictures::kColon)
        throw assets::ArchiveError("", "the game's picture list has " + std::to_string(perslist.Count()) +
                                           " items; the status panel needs items up to " +
                                           std::to_string(GamePictures::kColon));
    return p;
}

}  // namespace render
