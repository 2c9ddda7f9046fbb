// A contact sheet: every pattern of every picture of the archives on one page, labelled with its archive, item
// number and name, for reviewing the art.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

namespace assetgen {

struct SheetArchive {
    std::string name;
    std::vector<Picture> pictures;  // in item order
    int first_number = 0;            // the number the first picture's label shows
    std::vector<std::string> notes;  // when given, picture k's second label line in place of its size
};

struct SheetImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // R, G, B triples, top row first
};

// Key-coloured pixels show as a dark checkerboard, so transparency is visible.
SheetImage ComposeContactSheet(const std::vector<SheetArchive>& archives);

}  // namespace assetgen
