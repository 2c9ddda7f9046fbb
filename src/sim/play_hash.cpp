/*
 * Folds the state of play into one 64-bit value by feeding its fields, a word at a time, into a
 * running value. The level goes in first, then the play state with its lists, then the generator,
 * the sprite and the viewport. Each word is xored in, multiplied and shifted, so the order of the
 * words counts as much as their values. Value then mixes the running word once more without
 * changing it.
 */
#include "sim/play_hash.h"

#include <cstring>

namespace sim {

namespace {

// Fields go in one at a time rather than as raw bytes: the records have padding, whose bytes mean nothing.
class Hasher {
public:
    void Add(std::uint64_t v) {
        // A multiply and a shift per word (after the 64-bit finaliser of MurmurHash3): every input bit reaches
        // every output bit within a few words.
        h_ = (h_ ^ v) * 0xFF51AFD7ED558CCDULL;
        h_ ^= h_ >> 33;
    }
    // Goes through uint32 so that a negative value fills only the low 32 bits: -1 adds
    // 0x00000000FFFFFFFF.
    void Add(std::int32_t v) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    void Add(std::int64_t v) { Add(static_cast<std::uint64_t>(v)); }
    void Add(double v) {
        // The bits of the double (std::bit_cast is missing from the browser build's C++ library).
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        Add(bits);
    }
    // false and true add the words 0 and 1.
    void Add(bool v) { Add(std::uint64_t{v}); }
    // Two 32-bit fields in one word.
    void Pair(std::int32_t a, std::int32_t b) {
        // a fills the low half and b the high half: Pair(1, -1) adds 0xFFFFFFFF00000001.
        Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) |
            static_cast<std::uint64_t>(static_cast<std::uint32_t>(b)) << 32);
    }
    // Extra xor-shift and multiply rounds over the running word let the last words added also
    // reach every output bit. h_ is left untouched, so Value may be taken at any point and more
    // than once.
    std::uint64_t Value() const {
        std::uint64_t z = h_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t h_ = 0x6A09E667F3BCC908ULL;
};

void AddLevel(Hasher& h, const level::tlevel& lv) {
    h.Pair(lv.Width, lv.Height);
    // Rows and columns 0..side + 1 take in the frame around the playable cells; the kGridSize
    // bound stops the scan at the grid's edge.
    for (int r = 0; r <= lv.Height + 1 && r < level::kGridSize; ++r)
        for (int c = 0; c <= lv.Width + 1 && c < level::kGridSize; ++c) {
            const level::LevelCell& cell = lv.Grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            h.Pair(cell.Code, cell.Layer);
            h.Pair(cell.PatternBase, static_cast<std::int32_t>(cell.Spare));
            h.Add(cell.Phase);
            h.Pair(cell.ShiftX, cell.ShiftY);
        }
    h.Add(lv.EnemyCount);
    // Enemies are one-based: records past EnemyCount, whatever they still hold, leave the hash
    // unchanged.
    for (int k = 1; k <= lv.EnemyCount; ++k) {
        const level::Enemy& e = lv.Enemies[k];
        h.Add(e.X);
        h.Add(e.Y);
        h.Pair(e.Col, e.Row);
        h.Pair(e.Picture, e.Frame);
        h.Pair(e.FrameCount, e.Kind);
        h.Pair(e.MoveDir, e.Heading);
        h.Add(e.TargetX);
        h.Add(e.TargetY);
        h.Add(e.Phase);
        h.Pair(e.PrevCol, e.PrevRow);
    }
    for (std::int32_t turn : lv.EnemyTurn) h.Add(turn);
}

void AddLists(Hasher& h, const PlayState& p) {
    h.Add(p.MovingCount);
    for (int k = 1; k <= p.MovingCount; ++k) {
        const MovingObject& m = p.MovingObjects[k];
        h.Pair(m.Picture, m.Motion);
        h.Add(m.X);
        h.Add(m.Y);
        h.Add(m.TargetX);
        h.Add(m.TargetY);
        h.Add(m.FramePhase);
        h.Pair(m.FrameCount, m.ArcX);
        h.Pair(m.TargetCol, m.TargetRow);
        h.Pair(m.SourceCol, m.SourceRow);
        h.Add(m.Angle);
        h.Add(m.LandSoundPlayed);
    }
    h.Add(p.ExplosionCount);
    for (int k = 1; k <= p.ExplosionCount; ++k) {
        const Explosion& e = p.Explosions[k];
        h.Pair(e.DrawX, e.DrawY);
        h.Pair(e.Col, e.Row);
        h.Add(e.Phase);
        h.Add(e.AgeMs);
    }
    h.Add(p.BombCount);
    for (int k = 1; k <= p.BombCount; ++k) {
        const TickingBomb& b = p.Bombs[k];
        h.Pair(b.Col, b.Row);
        h.Add(b.Fuse);
        h.Add(b.BurntMs);
    }
}

void AddPlay(Hasher& h, const PlayState& p) {
    h.Add(p.Paused);
    h.Pair(p.LevelResult, p.Lives);
    h.Pair(p.InfotronsNeeded, p.InfotronsTaken);
    h.Add(p.BombsCarried);
    h.Add(p.PlayTime);
    h.Add(p.MurphyX);
    h.Add(p.MurphyY);
    h.Pair(p.MurphyIntX, p.MurphyIntY);
    h.Add(p.MoveState);
    h.Add(p.MurphyTargetX);
    h.Add(p.MurphyTargetY);
    h.Pair(p.SnapCol, p.SnapRow);
    h.Pair(p.IdleTime, p.IdleAnimTime);
    h.Pair(p.IdleRoll, p.Idling);
    // Nine flags share one word, with PushRight in bit 0 up to Aborting in bit 8.
    h.Add(std::uint64_t{p.PushRight} | std::uint64_t{p.PushLeft} << 1 | std::uint64_t{p.PushUp} << 2 |
          std::uint64_t{p.PushDown} << 3 | std::uint64_t{p.PlayerHit} << 4 | std::uint64_t{p.HitGuard} << 5 |
          std::uint64_t{p.Exiting} << 6 | std::uint64_t{p.Dying} << 7 | std::uint64_t{p.Aborting} << 8);
    h.Add(p.HitTimer);
    h.Pair(p.ExitTime, p.DyingTime);
    h.Pair(p.AbortTime, p.LevelEndTime);
    AddLists(h, p);
}

}  // namespace

// Adding a field or changing the order of these calls changes every hash, so two hashes can be
// compared only when both runs feed the same fields in the same order.
std::uint64_t HashPlay(const Game& g, const kit::TImageSprite& sprite, const kit::TDXSpriteEngine& engine) {
    Hasher h;
    AddLevel(h, g.Level);
    AddPlay(h, g.Play);
    h.Add(g.Random.State());
    h.Add(sprite.X);
    h.Add(sprite.Y);
    h.Add(sprite.AnimPos);
    h.Add(sprite.AnimSpeed);
    h.Pair(sprite.Image, sprite.AnimCount);
    h.Pair(sprite.AnimLooped, sprite.Visible);
    h.Add(engine.EX);
    h.Add(engine.EY);
    return h.Value();
}

}  // namespace sim
