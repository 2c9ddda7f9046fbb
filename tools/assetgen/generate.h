// Everything the generator makes, and writing it beside the program.
#pragma once

#include <string>
#include <vector>

#include "assets/archive_writer.h"
#include "canvas.h"
#include "songs.h"
#include "sounds.h"

namespace assetgen {

struct TileSet {
    std::string archive;
    std::vector<Picture> tiles;
};

struct GameData {
    std::vector<Picture> game;      // "brambulon.dxg"
    std::vector<Picture> menu;      // "meniu.dxg"
    std::vector<TileSet> tile_sets; // "computer.dxg" first
    std::vector<Effect> effects;    // "sounds.dxg"
    std::vector<Song> songs;
    std::string configuration;      // "Brambulon.cfg"
};

// Draws, synthesises and composes everything. Deterministic: the same sources give the same data.
GameData MakeGameData();

std::vector<assets::PictureEntry> ToPictureEntries(const std::vector<Picture>& pictures);
std::vector<assets::SoundEntry> ToSoundEntries(const std::vector<Effect>& effects);

// Writes every file into the folder (which must exist). On failure returns false and says why.
bool WriteGameData(const GameData& data, const std::string& folder, std::string* error);

}  // namespace assetgen
