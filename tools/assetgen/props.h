// Things drawn in more than one place (tiles, status icons, menu portraits), so they look the same everywhere.
// Every function draws centred on (cx, cy) at the given size in the current cairo coordinates.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace assetgen {

// Colours of the game's palette that never change between tile sets.
inline constexpr std::uint32_t kInfotronCore = 0xFF6AE6;
inline constexpr std::uint32_t kInfotronGlow = 0xFFB8F4;
inline constexpr std::uint32_t kBoulderGrey = 0x8C9096;
inline constexpr std::uint32_t kWarningOrange = 0xF07A12;
inline constexpr std::uint32_t kBallRed = 0xE0262E;
inline constexpr std::uint32_t kMurphyYellow = 0xF4C531;
inline constexpr std::uint32_t kBombBody = 0x3A4150;

// An infotron: a glowing magenta-white atom; turn (radians, clockwise) turns its orbits as it rolls.
void DrawInfotron(cairo_t* cr, double cx, double cy, double r, double turn);
// A boulder: a heavy grey sphere whose surface marks turn as it rolls; the light stays top left.
void DrawBoulder(cairo_t* cr, double cx, double cy, double r, double turn);
// A round bomb with a fuse.
void DrawBomb(cairo_t* cr, double cx, double cy, double r, bool lit);
// A life: a red heart.
void DrawHeart(cairo_t* cr, double cx, double cy, double size);

// The round hero (pictures named "ball..."). look_x, look_y in -1..1 turn the eyes; step -1..1 moves the feet;
// squash flattens him (pushing), dead lays him flat with crossed eyes.
struct BallPose {
    double look_x = 0, look_y = 0;
    double step = 0;
    double squash = 0;
    double blink = 0;  // 0 open, 1 shut
    bool dead = false;
};
void DrawBall(cairo_t* cr, double cx, double cy, double size, const BallPose& pose);

// The other hero (pictures named "eddie..."): a yellow worker robot with a white helmet and a visor.
enum class Facing { kFront, kBack, kLeft, kRight };
struct RobotPose {
    Facing facing = Facing::kFront;
    double step = 0;   // -1..1, legs and arms swing
    double lean = 0;   // pushing: leans into the push
    double wave = 0;   // idle: 0..1 raises an arm
    bool dead = false;
};
void DrawRobot(cairo_t* cr, double cx, double cy, double size, const RobotPose& pose);

}  // namespace assetgen
