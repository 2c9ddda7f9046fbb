// Reading picture and sound archives: a resource header followed by an object stream holding one list of items.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/picture.h"
#include "assets/wave.h"

namespace assets {

// One picture item as stored. A property the archive leaves out keeps the value below.
struct PictureRecord {
    std::string name;
    std::int32_t pattern_width = 0;
    std::int32_t pattern_height = 0;
    std::int32_t skip_width = 0;
    std::int32_t skip_height = 0;
    bool system_memory = false;
    bool transparent = true;
    std::uint32_t transparent_color = 0;  // 0x00BBGGRR, or a system colour, or clNone
    bool has_picture = false;             // false without "Picture.Data" or with an unknown picture class
    DecodedPicture picture;
};

struct PictureArchive {
    std::array<std::uint32_t, 256> color_table{};  // "List.ColorTable" as 0x00RRGGBB; kept, not used at 16 bits
    bool has_color_table = false;
    std::vector<PictureRecord> items;
};

struct SoundRecord {
    std::string name;
    bool looped = false;
    std::int32_t max_playing_count = 0;  // 0: no limit; negative stored values read as 0
    bool has_wave = false;
    DecodedWave wave;
    std::vector<std::uint8_t> wave_file;  // the "Wave.WAVE" bytes as stored
};

// Both throw ArchiveError: "Invalid stream format" for a bad resource header or a missing "TPF0", "DIB is
// invalid" for a bitmap it cannot decode, otherwise a text naming `file_name`, the item and what is wrong
// (e.g. "sounds.dxg: item 2: property 'Foo' unknown"). They never read outside `bytes`.
PictureArchive ReadPictureArchive(std::span<const std::uint8_t> bytes, std::string_view file_name);
// The same, handing each picture item with its index in the list to `on_item` as soon as it is read, so that a
// caller can convert its pixels and drop them before the next picture is decoded.
using PictureItemHook = std::function<void(std::size_t index, PictureRecord& item)>;
PictureArchive ReadPictureArchive(std::span<const std::uint8_t> bytes, std::string_view file_name,
                                  const PictureItemHook& on_item);
std::vector<SoundRecord> ReadSoundArchive(std::span<const std::uint8_t> bytes, std::string_view file_name);

// The whole file at `path`; a file that cannot be read throws ArchiveError naming the path and the reason.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

}  // namespace assets
