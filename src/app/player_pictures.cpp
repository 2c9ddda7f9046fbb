#include "app/player_pictures.h"

#include <string>

namespace app {

namespace {

// The pictures of one character, named from its prefix; the push pictures are named apart: the Murphy character
// ("eddie") pushes with its walking pictures "eddied" and "eddies".
sim::CharacterPictures Resolve(const assets::PictureList& perslist, const std::string& prefix,
                               const std::string& push_right, const std::string& push_left) {
    sim::CharacterPictures p;
    p.Standing = perslist.FindIndex(prefix);
    p.Up = perslist.FindIndex(prefix + "sus");
    p.Down = perslist.FindIndex(prefix + "jos");
    p.Left = perslist.FindIndex(prefix + "s");
    p.Right = perslist.FindIndex(prefix + "d");
    p.PushRight = perslist.FindIndex(push_right);
    p.PushLeft = perslist.FindIndex(push_left);
    p.Dead = perslist.FindIndex(prefix + "mort");
    return p;
}

}  // namespace

sim::PlayerPictures ResolvePlayerPictures(const assets::PictureList& perslist) {
    return sim::PlayerPictures{Resolve(perslist, "ball", "ballid", "ballis"),
                               Resolve(perslist, "eddie", "eddied", "eddies")};
}

}  // namespace app
