// The words of the help pages and the credits.
#pragma once

#include <string_view>
#include <vector>

namespace assetgen {

// One paragraph of a help page, with the pictures it explains drawn at its left: tile-set items (pattern 0)
// and game pictures (by item number, with a pattern).
struct PageEntry {
    std::vector<int> tiles;
    int game_item = -1;
    int game_pattern = 0;
    std::string_view text;
};

struct HelpPage {
    std::string_view title;
    std::string_view intro;
    std::vector<PageEntry> entries;
};

// The seven pages, in order "c", "c1" .. "c6".
const std::vector<HelpPage>& HelpPages();

// The credits, one line each; a line starting with '#' is a heading, an empty line a gap.
const std::vector<std::string_view>& CreditLines();

}  // namespace assetgen
