/*
 * Maps a tile code to a fixed display name by indexing a table with one entry per code, from 0
 * through EatingCircuitLast. The static_assert ties the table's size to that last code, so adding
 * a code without a name fails to build.
 */
#include "editor/tile_names.h"

#include <array>

#include "level/tile_code.h"

namespace editor {

namespace {

// Every name lives here as a literal, so the views handed out never dangle.
constexpr std::array<std::string_view, 82> kNames = {
    "backdrop", "frame top left", "frame top right", "frame across", "frame upright", "frame bottom left",
    "frame bottom right", "circuit (snapped)", "infotron (snapped)", "infotron rolling", "boulder rolling",
    "occupied", "infotron", "life", "soft ground", "empty", "circuit", "circuit (second)", "circuit (third)",
    "bomb", "boulder", "explosive crate", "explosive barrel", "repeller right", "repeller up", "repeller down",
    "repeller left", "wall 27", "wall 28", "wall 29", "wall 30", "wall 31", "wall 32", "wall 33", "wall 34",
    "wall 35", "wall 36", "wall 37", "enemy start", "enemy start (second)", "wall 40", "wall 41", "wall 42",
    "wall 43", "wall 44", "wall 45", "wall 46", "wall 47", "wall 48", "port right", "port down", "port left",
    "port up", "detonator", "detonator (once)", "detonator (used)", "wall 56", "wall 57", "wall 58", "wall 59",
    "wall 60", "wall 61", "wall 62", "exit", "wall 64", "zapper", "fan left", "fan right", "animated decor",
    "wall 69", "eaten circuit", "eaten circuit", "eaten circuit", "eaten circuit", "eaten circuit",
    "eaten circuit", "eaten circuit", "eaten circuit", "eaten circuit", "eaten circuit", "eaten circuit",
    "eaten circuit"};

}  // namespace

std::string_view TileName(std::int32_t code) {
    static_assert(level::EatingCircuitLast + 1 == static_cast<std::int32_t>(kNames.size()));
    // Every negative or too-large code gets the same fixed string.
    if (code < 0 || code >= static_cast<std::int32_t>(kNames.size())) return "unknown code";
    return kNames[static_cast<std::size_t>(code)];
}

}  // namespace editor
