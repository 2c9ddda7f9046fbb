#include "config_file.h"

namespace assetgen {

std::string DefaultConfiguration(const std::vector<std::string>& songs) {
    std::string text;
    auto line = [&text](const std::string& content) { text += content + "\r\n"; };
    line("- Brambulon configuration - this is an internal configuration file -");
    line("------------------ Please be carefull if modify! -------------------");
    line("");
    line("Character = Eddie;");
    line("Show tips = true;");
    line("Music enabled = true;");
    line("Sounds enabled = true;");
    line("Speed = 300;");
    line("Levels File = Brambulon.lev;");
    line("");
    line("------------------------ Music configuration -----------------------");
    line("");
    line("Number of songs = " + std::to_string(songs.size()) + ";");
    line("");
    for (std::size_t i = 0; i < songs.size(); ++i) line("Song" + std::to_string(i + 1) + " = " + songs[i] + ";");
    line("");
    line("------------------------ Levels songs ------------------------------");
    line("------------- At every level will be a song number -----------------");
    line("----- 0 means random, the game will choose one of the songs --------");
    line("");
    line("Number of levels = " + std::to_string(kLevelSongCount) + ";");
    line("");
    line("Menu = 1;");
    const int level_songs = songs.size() > 1 ? static_cast<int>(songs.size()) - 1 : 1;
    for (int level = 1; level <= kLevelSongCount; ++level) {
        const int song = songs.size() > 1 ? 2 + (level - 1) % level_songs : 1;
        line("Level" + std::to_string(level) + " = " + std::to_string(song) + ";");
    }
    line("");
    line("--------------------- End of configuration file --------------------");
    return text;
}

}  // namespace assetgen
