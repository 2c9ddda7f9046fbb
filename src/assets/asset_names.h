// The one list of what the program looks up in its archives, and how many patterns each use needs.
// The game draws with these names and numbers; the asset generator makes every one of them and its test
// checks the generated archives against this list.
#pragma once

#include <string_view>

namespace assets {

inline constexpr std::string_view kGameArchive = "brambulon.dxg";   // perslist
inline constexpr std::string_view kMenuArchive = "meniu.dxg";       // meniulist
inline constexpr std::string_view kSoundArchive = "sounds.dxg";     // the wave list
inline constexpr std::string_view kStandardTileSet = "computer.dxg";

// A picture looked up by name, with the least number of patterns the program draws from it.
struct NamedPicture {
    std::string_view name;
    int patterns;
};

// "brambulon.dxg", by name. A player's plain picture holds the standing frame and the 4 idle frames; the
// walking pictures 2 frames (pushing up and down shows frame 1); the explosion one frame per phase 0..10.
inline constexpr NamedPicture kGamePictureNames[] = {
    {"ball", 4},     {"balld", 2},     {"ballid", 1},    {"ballis", 1},   {"balljos", 2},
    {"ballmort", 1}, {"balls", 2},     {"ballsus", 2},   {"eddie", 4},    {"eddied", 2},
    {"eddiejos", 2}, {"eddiemort", 1}, {"eddies", 2},    {"eddiesus", 2}, {"explozie", 11},
    {"fondlm", 1},   {"pause", 1},     {"status", 1},    {"youmadeit", 1}, {"killed", 1},
    {"aborted", 1},  {"mesajfond", 1}, {"termina", 1},
};

// "brambulon.dxg", by item number: the status panel's icons and digits.
inline constexpr int kItemTimeIcon = 24;
inline constexpr int kItemInfotronIcon = 25;
inline constexpr int kItemLife = 26;
inline constexpr int kItemBombIcon = 28;
inline constexpr int kItemDigit0 = 29;  // digits 0..9 are items 29..38
inline constexpr int kItemSeparator = 39;
inline constexpr int kItemColon = 40;

struct NumberedPicture {
    int item;
    int patterns;
};

inline constexpr NumberedPicture kGameNumberedPictures[] = {
    {kItemTimeIcon, 1},   {kItemInfotronIcon, 1}, {kItemLife, 1},       {kItemBombIcon, 1},
    {kItemDigit0 + 0, 1}, {kItemDigit0 + 1, 1},   {kItemDigit0 + 2, 1}, {kItemDigit0 + 3, 1},
    {kItemDigit0 + 4, 1}, {kItemDigit0 + 5, 1},   {kItemDigit0 + 6, 1}, {kItemDigit0 + 7, 1},
    {kItemDigit0 + 8, 1}, {kItemDigit0 + 9, 1},   {kItemSeparator, 1},  {kItemColon, 1},
};

// "meniu.dxg", by name; every menu picture is drawn at pattern 0.
inline constexpr NamedPicture kMenuPictureNames[] = {
    {"kelmora", 1},     {"background", 1},  {"m2", 1},       {"sm", 1},
    {"bomba", 1},       {"mouse", 1},       {"ok", 1},       {"oks", 1},
    {"back", 1},        {"backs", 1},       {"sg", 1},       {"op", 1},
    {"in", 1},          {"cr", 1},          {"exit", 1},     {"add", 1},
    {"adda", 1},        {"butoane", 1},     {"butoane1", 1}, {"butoane2", 1},
    {"cal", 1},         {"cursor", 1},      {"ex", 1},       {"ex1", 1},
    {"ex2", 1},         {"eyn", 1},         {"opmusic", 1},  {"opsounds", 1},
    {"optips", 1},      {"opspeed", 1},     {"opon", 1},     {"opoff", 1},
    {"ops", 1},         {"opss", 1},        {"ballmeniu", 1}, {"bnmeniu", 1},
    {"selectyourcharacter", 1}, {"informatii", 1}, {"informatii2", 1}, {"credits", 1},
    {"c", 1},           {"c1", 1},          {"c2", 1},       {"c3", 1},
    {"c4", 1},          {"c5", 1},          {"c6", 1},       {"updown", 1},
    {"p1", 1},          {"p2", 1},          {"p3", 1},       {"p4", 1},
    {"p5", 1},          {"p6", 1},          {"p7", 1},
};

// "sounds.dxg": the effects played by name.
inline constexpr std::string_view kEffectNames[] = {
    "aparemesaj", "click", "ok", "kelmora", "explozie", "infotron", "manancacircuit", "impinge", "picabomba", "termina",
};

// A tile set holds item k for every tile code k below this count (item 0 is the play-field backdrop).
inline constexpr int kTileCodeCount = 82;

// The patterns a tile-set item needs: the animation frames of its code, the roll frames of the things that
// roll, the turn of the first enemy kind, and the frames of a cell taken without moving (phase 0 up to 4).
constexpr int TilePatternsNeeded(int code) {
    if (code == 9 || code == 10 || code == 12 || code == 20) return 9;  // rolling infotrons and boulders
    if (code == 7 || code == 8) return 4;                               // taken without moving
    if (code == 38) return 8;                                           // first enemy kind, one per eighth turn
    if (code >= 49 && code <= 52) return 4;                             // ports
    if (code == 65) return 8;                                           // zapper
    if (code == 66 || code == 67) return 11;                            // fans
    if (code == 68) return 10;                                          // animated decor
    if (code >= 70 && code <= 81) return 20;                            // eating circuits
    return 1;
}

}  // namespace assets
