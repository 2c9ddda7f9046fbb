/*
 * Puts a freshly read level into its starting play state: wipes the play state, seeds the
 * generator before the animated cells draw their phases from it, then places the player, his
 * sprite and the viewport at the level's start.
 */
#include "sim/level_begin.h"

#include "level/level_start.h"
#include "level/viewport.h"

namespace sim {

void BeginLevel(Game& g, TMurphy& sprite, kit::TDXSpriteEngine& engine, const level::TileAnimTable& anim,
                std::uint64_t seed) {
    PlayState& p = g.Play;
    p = PlayState{};
    g.Random.Seed(seed);
    level::DrawStartingPhases(g.Level, anim, g.Random);
    p.InfotronsNeeded = level::InfotronsNeeded(g.Level);
    p.MurphyIntX = g.Level.StartX;
    p.MurphyIntY = g.Level.StartY;
    p.MurphyX = g.Level.StartX;
    p.MurphyY = g.Level.StartY;
    SetAnimation(sprite, sprite.Pictures.For(g.Settings.Character).Standing, 1, false, 0);
    sprite.AnimPos = 0;
    // The Murphy coordinates are the player's centre; the sprite's corner sits 20 pixels up and
    // left, as MoveStep places it each frame.
    sprite.X = p.MurphyX - 20;
    sprite.Y = p.MurphyY - 20;
    engine.EX = level::ViewportX(g.Level.Width, p.MurphyX);
    engine.EY = level::ViewportY(g.Level.Height, p.MurphyY);
}

}  // namespace sim
