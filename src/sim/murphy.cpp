#include "sim/murphy.h"

#include <algorithm>
#include <cstdint>

#include "level/tile_code.h"
#include "level/viewport.h"
#include "sim/move_rates.h"
#include "sim/tile_actions.h"

namespace sim {

namespace {

using namespace level;

std::int32_t ReadDirection(const kit::TDXInput& input) {
    // The last that applies wins: right beats left beats down beats up.
    std::int32_t d = dirNone;
    if (input.Has(kit::InputState::kUp)) d = dirUp;
    if (input.Has(kit::InputState::kDown)) d = dirDown;
    if (input.Has(kit::InputState::kLeft)) d = dirLeft;
    if (input.Has(kit::InputState::kRight)) d = dirRight;
    return d;
}

bool AnyInBlock(const tlevel& lv, std::int32_t code, std::int32_t first_row, std::int32_t last_row,
                std::int32_t first_col, std::int32_t last_col) {
    for (std::int32_t r = first_row; r <= last_row; ++r)
        for (std::int32_t c = first_col; c <= last_col; ++c)
            if (lv.CellAt(r, c).Code == code) return true;
    return false;
}

// A fan's drift may carry the player into the cells he could walk into (which are then cleared under him as
// usual), but never into a wall, an object, the frame or any other cell he could not enter: the drift ends at the
// edge of the last cell it may reach.
double DriftTo(const tlevel& lv, std::int32_t r, std::int32_t q, double x, double dx) {
    const double wanted = x + dx;
    const std::int32_t step = dx > 0 ? 1 : -1;
    const std::int32_t target_col = static_cast<std::int32_t>(wanted) / kCellSize;
    for (std::int32_t c = q + step; step > 0 ? c <= target_col : c >= target_col; c += step) {
        const std::int32_t code = c >= 0 && c <= lv.Width + 1 ? lv.CellAt(r, c).Code : FrameVertical;
        const bool enterable = code >= Infotron && code <= BombItem;
        if (!enterable) return step > 0 ? kCellSize * c - 1 : kCellSize * (c + 1);
    }
    return wanted;
}

void Fans(Game& g, std::int32_t r, std::int32_t q, std::int32_t ms) {
    const tlevel& lv = g.Level;
    double dx = 0;
    if (q > 3 && r > 3 && AnyInBlock(lv, FanRight, r - 2, r, q - 4, q - 1)) dx += 0.1 * ms;
    if (q < lv.Width - 3 && r > 3 && AnyInBlock(lv, FanLeft, r - 2, r, q + 1, q + 3)) dx -= 0.1 * ms;
    if (dx != 0) g.Play.MurphyX = DriftTo(lv, r, q, g.Play.MurphyX, dx);
}

void IdleAnimation(Game& g, TMurphy& sprite, std::int32_t ms) {
    PlayState& p = g.Play;
    // A player may stand for ever: the count stops at the largest value rather than running over.
    p.IdleTime = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{p.IdleTime} + ms, INT32_MAX));
    if (p.IdleTime > 2000 && !p.Idling) {
        p.IdleRoll = g.Random.Below(100);
        if (p.IdleRoll == 0) {
            p.Idling = true;
            p.IdleAnimTime = 0;
            sprite.AnimCount = 4;
            sprite.AnimLooped = true;
            sprite.AnimSpeed = 0.01;
        }
    }
    if (p.Idling) {
        p.IdleAnimTime += ms;
        if (p.IdleAnimTime > 400) {
            sprite.AnimCount = 1;
            sprite.AnimPos = 0;
            sprite.AnimLooped = false;
            p.Idling = false;
            p.IdleTime = 0;
        }
    }
}

void CarryOutMove(Game& g, TMurphy& sprite, std::int32_t ms) {
    PlayState& p = g.Play;
    const double S = RuleSpeed(g);
    const double walk = WalkStep(S, ms), push = PushStep(S, ms), push_left = PushLeftStep(S, ms);
    const CharacterPictures& pics = sprite.Pictures.For(g.Settings.Character);
    bool ended = false;
    switch (p.MoveState) {
    case mvUp: ended = Advance(p.MurphyY, p.MurphyTargetY, -walk); break;
    case mvDown: ended = Advance(p.MurphyY, p.MurphyTargetY, walk); break;
    case mvLeft: ended = Advance(p.MurphyX, p.MurphyTargetX, -walk); break;
    case mvRight: ended = Advance(p.MurphyX, p.MurphyTargetX, walk); break;
    case mvPushRight:
        sprite.Image = pics.PushRight;
        sprite.AnimPos = 0;
        sprite.AnimLooped = false;
        ended = Advance(p.MurphyX, p.MurphyTargetX, push);
        break;
    case mvPushLeft:
        sprite.Image = pics.PushLeft;
        sprite.AnimPos = 0;
        sprite.AnimLooped = false;
        ended = Advance(p.MurphyX, p.MurphyTargetX, -push_left);
        break;
    case mvPushUp:
    case mvPushDown:
        sprite.AnimPos = 1;
        sprite.AnimLooped = false;
        ended = Advance(p.MurphyY, p.MurphyTargetY, p.MoveState == mvPushUp ? -push : push);
        break;
    case mvSnap: {
        sprite.AnimPos = 0;
        sprite.AnimLooped = false;
        LevelCell& cell = g.Level.CellAt(p.SnapRow, p.SnapCol);
        cell.Phase += SnapStep(S, ms);
        if (cell.Phase > kSnapEndPhase) {
            cell.Code = Empty;
            cell.Phase = 0;
            ended = true;
        }
        break;
    }
    default: break;
    }
    if (ended) p.MoveState = mvIdle;
}

// The player's cell empties under him once his centre is inside it, except the cells that stay: eating circuits
// (their animation runs to its end), ports, repellers, the zapper and reserved cells.
void ClearCellUnderPlayer(LevelCell& cell) {
    const std::int32_t c = cell.Code;
    const bool stays = c == Empty || c >= EatingCircuitA || (c >= PortRight && c <= PortUp) ||
                       (c >= RepellerRight && c <= RepellerLeft) || c == Zapper || c == Occupied;
    if (!stays) cell.Code = Empty;
}

}  // namespace

void TMurphy::DoMove(std::int32_t ms) {
    if (Rules && Engine) MoveStep(*Rules, *this, *Engine, ms);
}

void SetAnimation(kit::TImageSprite& sprite, std::int32_t picture, std::int32_t frames, bool looped, double speed) {
    sprite.Image = picture;
    sprite.AnimCount = frames;
    sprite.AnimLooped = looped;
    sprite.AnimSpeed = speed;
}

void MoveStep(Game& g, TMurphy& sprite, kit::TDXSpriteEngine& engine, std::int32_t ms) {
    PlayState& p = g.Play;
    const CharacterPictures& pics = sprite.Pictures.For(g.Settings.Character);

    // A hit player stands frozen for just over 100 ms; with no lives left, for good on the death picture.
    if (p.PlayerHit) {
        if (p.Lives <= 0 && p.HitTimer == 0) {
            SetAnimation(sprite, pics.Dead, 1, false, 0);
            sprite.AnimPos = 0;
            p.Dying = true;
        }
        if (p.Lives <= 0) return;
        p.HitTimer += ms;
        if (p.HitTimer > 100) {
            p.PlayerHit = false;
            p.HitGuard = false;
        }
        return;
    }

    const std::int32_t r = static_cast<std::int32_t>(p.MurphyY) / kCellSize;
    const std::int32_t q = static_cast<std::int32_t>(p.MurphyX) / kCellSize;
    std::int32_t d = ReadDirection(g.DXInput);
    p.PushRight = p.PushLeft = p.PushUp = p.PushDown = false;

    Fans(g, r, q, ms);
    CheckBlocked(g, r, q);
    TryLayBomb(g, r, q, d);

    if (p.MoveState == mvIdle) {
        CheckStanding(g, r, q, d);
        HandleDirection(g, sprite, r, q, d);
        if (p.MoveState == mvIdle) IdleAnimation(g, sprite, ms);
        else p.IdleTime = 0;
        if (p.MoveState == mvIdle && !p.Idling) SetAnimation(sprite, pics.Standing, 1, false, sprite.AnimSpeed);
    }

    CarryOutMove(g, sprite, ms);
    ClearCellUnderPlayer(g.Level.CellAt(r, q));

    engine.EX = ViewportX(g.Level.Width, p.MurphyX);
    engine.EY = ViewportY(g.Level.Height, p.MurphyY);
    sprite.X = p.MurphyX - 20;
    sprite.Y = p.MurphyY - 20;
    p.MurphyIntX = static_cast<std::int32_t>(p.MurphyX);
    p.MurphyIntY = static_cast<std::int32_t>(p.MurphyY);
}

}  // namespace sim
