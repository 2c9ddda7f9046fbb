#include "sim/game_frame.h"

#include "sim/enemies.h"
#include "sim/explosions.h"
#include "sim/moving_objects.h"
#include "sim/tile_animation.h"
#include "state/screen_codes.h"

namespace sim {

void AdvancePlay(Game& g, kit::TDXSpriteEngine& engine, const level::TileAnimTable& anim, std::int32_t d) {
    if (!g.Play.Paused) {
        engine.Move(d);
        UpdateMovingObjects(g, d);
        UpdateEnemies(g, d);
        AnimateExplosions(g, d);
        TickBombs(g, d);
        g.Play.PlayTime += d;
    }
    AnimateTiles(g.Level, anim, d);
}

void WatchEndings(Game& g, std::int32_t d) {
    PlayState& p = g.Play;
    state::InputFlags& in = g.Input;
    if (in.EscapePressed && !p.Aborting) {
        p.Lives = 0;
        HitPlayerAt(g, p.MurphyIntY / level::kCellSize, p.MurphyIntX / level::kCellSize);
        in.EscapePressed = false;
        p.LevelResult = ResultAborted;
        p.Aborting = true;
        p.Paused = false;
    }
    if (p.Lives <= 0) {
        p.Dying = true;
        p.Paused = false;
    }
    // The delays do not look at the pause: an ending runs its course even when the player pauses meanwhile.
    if (p.Dying) {
        p.DyingTime += d;
        if (p.DyingTime >= 1000) g.Services.SwitchScreen(state::scrLevelEnd);
    }
    if (p.Aborting) {
        p.AbortTime += d;
        if (p.AbortTime >= 1000) g.Services.SwitchScreen(state::scrLevelEnd);
    }
    if (p.Exiting) {
        p.ExitTime += d;
        if (p.ExitTime >= 500) g.Services.SwitchScreen(state::scrLevelEnd);
    }
    if (in.CharacterRequest) {
        p.Paused = false;
        g.Services.SwitchScreen(state::scrCharacterSelect);
    }
    if (in.HelpRequest) {
        p.Paused = false;
        g.Services.SwitchScreen(state::scrInfoPages);
    }
}

void LevelEndFrame(Game& g, state::Roster& roster, std::int32_t level_count, std::int32_t d) {
    PlayState& p = g.Play;
    p.LevelEndTime += d;
    if (p.LevelEndTime <= 2000) return;
    g.Services.ResetFrontEnd();
    p.LevelEndTime = 0;
    g.Services.SwitchScreen(state::scrPlayerSelect);
    if (p.LevelResult != ResultMadeIt) return;
    // A win opens the next level only when it was the player's highest, and never past the last of the set; the
    // selection moves on even after a replayed level.
    const std::int32_t player = roster.CurrentPlayer;
    if (player >= 1 && player <= state::kMaxPlayers) {
        std::int32_t& highest = roster.PlayerLevel[player];
        if (highest == roster.CurrentLevel && highest < level_count) ++highest;
    }
    ++roster.CurrentLevel;
}

}  // namespace sim
