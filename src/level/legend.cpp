#include "level/legend.h"

#include <array>

namespace level {

namespace {

// Index: tile code. Things a designer places often have a mnemonic; families of walls run through the
// alphabet: a..k the walls a blast breaks (27..37), '#' and l..s the walls it does not (40..48), t..z (56..62),
// '$' (64) and '&' (69). The codes that only arise in play (7..11, 70..81) are in the legend too, so that any
// level the game can read can be written down.
constexpr std::array<char, kLastLegendCode + 1> kLegend = {
    '0',                                     // 0 backdrop
    '1', '2', '3', '4', '5', '6',            // 1..6 frame pieces
    '7', '8', '9', '|', '!',                 // 7 circuit and 8 infotron being taken, 9 and 10 rolling, 11 Occupied
    '*',                                     // 12 infotron
    '+',                                     // 13 life item
    ',',                                     // 14 soft ground
    '.',                                     // 15 empty
    '=', '-', '~',                           // 16..18 circuits A, B, C
    'B',                                     // 19 bomb item
    'O',                                     // 20 boulder
    'C',                                     // 21 explosive crate
    'K',                                     // 22 explosive barrel (keg)
    'R', 'U', 'D', 'L',                      // 23..26 repellers throwing right, up, down, left
    'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k',  // 27..37 breakable walls
    'E', 'F',                                // 38, 39 enemy markers, first and second kind
    '#', 'l', 'm', 'n', 'o', 'p', 'q', 'r', 's',            // 40..48 lasting walls
    '>', 'V', '<', '^',                      // 49..52 ports right, down, left, up
    'T', 'H', 'J',                           // 53 detonator, 54 one-shot detonator, 55 used one
    't', 'u', 'v', 'w', 'x', 'y', 'z',       // 56..62 lasting walls
    'X',                                     // 63 exit
    '$',                                     // 64 lasting wall
    'Z',                                     // 65 zapper
    '{', '}',                                // 66 fan blowing left, 67 fan blowing right
    '%',                                     // 68 animated decor
    '&',                                     // 69 lasting wall
    'A', 'G', 'M', 'N',                      // 70..73 circuit A being eaten
    'P', 'Q', 'S', 'W',                      // 74..77 circuit B being eaten
    '(', ')', '[', ']',                      // 78..81 circuit C being eaten
};

}  // namespace

std::optional<char> CharOfCode(std::int32_t code) {
    if (code < 0 || code > kLastLegendCode) return std::nullopt;
    return kLegend[static_cast<std::size_t>(code)];
}

std::optional<std::int32_t> CodeOfChar(char c) {
    for (std::size_t code = 0; code < kLegend.size(); ++code)
        if (kLegend[code] == c) return static_cast<std::int32_t>(code);
    return std::nullopt;
}

}  // namespace level
