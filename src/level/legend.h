// The characters of a level map: one for every tile code 0..81, plus the player's start and a free cell.
#pragma once

#include <cstdint>
#include <optional>

namespace level {

// The player's start on an Empty cell: the cell is Empty and the player stands at its centre.
constexpr char kStartChar = '@';
// A cell whose code is given by its `cell` line (codes outside 0..81).
constexpr char kCodedChar = '?';

constexpr std::int32_t kLastLegendCode = 81;

// The character of a code 0..81; none for other codes.
std::optional<char> CharOfCode(std::int32_t code);
// The code of a legend character; none for '@', '?' and characters outside the legend.
std::optional<std::int32_t> CodeOfChar(char c);

}  // namespace level
