// Writes picture and sound archives in the layout the archive reader reads, byte for byte.
// Used by the asset generator, the archive tool's pack command and the tests.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace assets {

struct PictureEntry {
    std::string name;
    std::int32_t pattern_width = 0;   // 0: the picture's width
    std::int32_t pattern_height = 0;  // 0: the picture's height
    std::int32_t skip_width = 0;
    std::int32_t skip_height = 0;
    bool transparent = true;               // the format's default: drawn with a colour key
    std::uint32_t transparent_color = 0;   // 0x00BBGGRR; black unless set
    bool system_memory = false;
    std::vector<std::uint8_t> dib;         // a packed DIB (stored with the picture class "TDIB")
};

struct SoundEntry {
    std::string name;
    bool looped = false;
    std::int32_t max_playing_count = 0;    // 0: no limit
    std::vector<std::uint8_t> wave;        // a complete RIFF WAVE file
};

// A packed 24-bit DIB (40-byte header, bottom-up rows) of a width x height picture given as 0x00RRGGBB
// values, top row first.
std::vector<std::uint8_t> EncodeDib24(int width, int height, std::span<const std::uint32_t> rgb);

// A RIFF WAVE file of 16-bit PCM samples, interleaved when channels is 2.
std::vector<std::uint8_t> EncodeWavePcm16(int sample_rate, int channels, std::span<const std::int16_t> samples);

// A whole archive file: resource header, "TPF0" object stream, "List" collection with the items in order.
std::vector<std::uint8_t> WritePictureArchive(std::span<const PictureEntry> items);
std::vector<std::uint8_t> WriteSoundArchive(std::span<const SoundEntry> items);

}  // namespace assets
