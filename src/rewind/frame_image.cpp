/*
 * Copies one frame's changing state into a flat byte image and back: the play state, the
 * generator, a packed sprite record with the engine offset, the enemy count and arrays, and the
 * level's grid rows. Each piece starts at an 8-byte-aligned offset. CaptureImage zeroes the gaps,
 * so images of one level compare byte for byte. CaptureImage and RestoreImage must walk the same
 * pieces in the same order. ImageBytes gives the size both use for a level, and kMaxImageBytes
 * bounds it for any level.
 */
#include "rewind/frame_image.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace rewinding {

namespace {

// The sprite's state with the viewport, in a record without stray bytes between its fields.
struct SpriteRecord {
    // The two flags are bytes and Pad is explicit, so the record has no compiler padding that
    // could hold stray bytes.
    double X, Y, AnimPos, AnimSpeed, EX, EY;
    std::int32_t Image, AnimCount;
    std::uint8_t AnimLooped, Visible, Pad[6];
};
// 48 bytes of doubles, 8 of ints, 2 flags and 6 pad bytes make 64.
static_assert(sizeof(SpriteRecord) == 6 * 8 + 2 * 4 + 8);

using Row = std::array<level::LevelCell, level::kGridSize>;
// memcpy copies these objects as raw bytes, which is only valid for trivially copyable types.
static_assert(std::is_trivially_copyable_v<sim::PlayState> && std::is_trivially_copyable_v<kit::Random> &&
              std::is_trivially_copyable_v<level::Enemy> && std::is_trivially_copyable_v<Row>);

// Rounds n up to a multiple of 8: 13 gives 16, and 16 stays 16.
constexpr std::size_t RoundUp(std::size_t n) { return (n + 7) / 8 * 8; }

// The enemies' slots past kMaxEnemies are never filled: a level holds at most that many.
constexpr std::size_t kFixedBytes = RoundUp(sizeof(sim::PlayState)) + RoundUp(sizeof(kit::Random)) +
                                    sizeof(SpriteRecord) + 8 + RoundUp(sizeof(level::Enemy) * level::kMaxEnemies) +
                                    RoundUp(sizeof(std::int32_t) * level::kMaxEnemies);

std::size_t GridRows(const level::tlevel& lv) {
    // The clamp keeps a bad height from reaching past the grid's kGridSize rows or going negative.
    return static_cast<std::size_t>(std::clamp(lv.Height + 2, 0, level::kGridSize));
}

}  // namespace

// The largest image holds every row of the grid.
const std::size_t kMaxImageBytes = kFixedBytes + sizeof(Row) * level::kGridSize;

std::size_t ImageBytes(const level::tlevel& lv) { return kFixedBytes + RoundUp(sizeof(Row) * GridRows(lv)); }

void CaptureImage(const sim::Game& g, const kit::TImageSprite& sprite, const kit::TDXSpriteEngine& engine,
                  std::uint8_t* out) {
    std::uint8_t* at = out;
    auto put = [&at](const void* from, std::size_t bytes) {
        std::memcpy(at, from, bytes);
        // Zeroing the gap up to the next 8-byte boundary keeps images identical wherever their
        // state is identical.
        std::memset(at + bytes, 0, RoundUp(bytes) - bytes);
        at += RoundUp(bytes);
    };
    const level::tlevel& lv = g.Level;
    put(&g.Play, sizeof g.Play);
    put(&g.Random, sizeof g.Random);
    // Value-initialised, so Pad is zero.
    SpriteRecord s{};
    s.X = sprite.X;
    s.Y = sprite.Y;
    s.AnimPos = sprite.AnimPos;
    s.AnimSpeed = sprite.AnimSpeed;
    s.EX = engine.EX;
    s.EY = engine.EY;
    s.Image = sprite.Image;
    s.AnimCount = sprite.AnimCount;
    s.AnimLooped = sprite.AnimLooped;
    s.Visible = sprite.Visible;
    put(&s, sizeof s);
    // The count fills its 8-byte slot exactly.
    const std::int64_t enemy_count = lv.EnemyCount;
    put(&enemy_count, sizeof enemy_count);
    put(lv.Enemies.begin(), sizeof(level::Enemy) * level::kMaxEnemies);
    put(lv.EnemyTurn.begin(), sizeof(std::int32_t) * level::kMaxEnemies);
    // Only rows 0..Height+1 are copied, and each row is copied whole.
    put(lv.Grid.data(), sizeof(Row) * GridRows(lv));
}

// GridRows reads the current level's height, so the image must come from a level of that height.
void RestoreImage(sim::Game& g, kit::TImageSprite& sprite, kit::TDXSpriteEngine& engine, const std::uint8_t* in) {
    const std::uint8_t* at = in;
    auto get = [&at](void* to, std::size_t bytes) {
        std::memcpy(to, at, bytes);
        // Skips the padding without reading it.
        at += RoundUp(bytes);
    };
    level::tlevel& lv = g.Level;
    get(&g.Play, sizeof g.Play);
    get(&g.Random, sizeof g.Random);
    SpriteRecord s{};
    get(&s, sizeof s);
    sprite.X = s.X;
    sprite.Y = s.Y;
    sprite.AnimPos = s.AnimPos;
    sprite.AnimSpeed = s.AnimSpeed;
    engine.EX = s.EX;
    engine.EY = s.EY;
    sprite.Image = s.Image;
    sprite.AnimCount = s.AnimCount;
    // Any nonzero byte counts as true.
    sprite.AnimLooped = s.AnimLooped != 0;
    sprite.Visible = s.Visible != 0;
    std::int64_t enemy_count = 0;
    get(&enemy_count, sizeof enemy_count);
    lv.EnemyCount = static_cast<std::int32_t>(enemy_count);
    get(lv.Enemies.begin(), sizeof(level::Enemy) * level::kMaxEnemies);
    get(lv.EnemyTurn.begin(), sizeof(std::int32_t) * level::kMaxEnemies);
    get(lv.Grid.data(), sizeof(Row) * GridRows(lv));
}

}  // namespace rewinding
