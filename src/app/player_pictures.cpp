#include "app/player_pictures.h"

#include <string>

namespace app {

namespace {

int IndexOrThrow(const assets::PictureList& perslist, const std::string& name) {
    const int index = perslist.IndexOf(name);
    if (index < 0) perslist.Find(name);  // throws the game's "Image '...' not found"
    return index;
}

// The pictures of one character, named from its prefix; the push pictures are named apart: the Murphy character
// ("eddie") pushes with its walking pictures "eddied" and "eddies".
sim::CharacterPictures Resolve(const assets::PictureList& perslist, const std::string& prefix,
                               const std::string& push_right, const std::string& push_left) {
    sim::CharacterPictures p;
    p.Standing = IndexOrThrow(perslist, prefix);
    p.Up = IndexOrThrow(perslist, prefix + "sus");
    p.Down = IndexOrThrow(perslist, prefix + "jos");
    p.Left = IndexOrThrow(perslist, prefix + "s");
    p.Right = IndexOrThrow(perslist, prefix + "d");
    p.PushRight = IndexOrThrow(perslist, push_right);
    p.PushLeft = IndexOrThrow(perslist, push_left);
    p.Dead = IndexOrThrow(perslist, prefix + "mort");
    return p;
}

}  // namespace

sim::PlayerPictures ResolvePlayerPictures(const assets::PictureList& perslist) {
    return sim::PlayerPictures{Resolve(perslist, "ball", "ballid", "ballis"),
                               Resolve(perslist, "eddie", "eddied", "eddies")};
}

}  // namespace app
