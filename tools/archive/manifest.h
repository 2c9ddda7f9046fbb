// The text manifest that `brambulon-archive pack` builds an archive from.
//
// One item per line, in list order; blank lines are ignored, and a '#' at the start of a word begins a comment:
//
//   picture NAME FILE [pattern=WxH] [skip=WxH] [transparent=yes|no] [key=0x00BBGGRR|clName] [system-memory=yes|no]
//   sound NAME FILE [looped=yes|no] [max-playing=N]
//
// NAME and FILE are single words (no spaces). FILE is a BMP or PNG picture or a WAV sound, relative to the
// manifest's folder. An archive holds pictures or sounds, never both. Options left out take the archive's
// defaults: pattern 0x0 (the whole picture), skip 0x0, transparent yes, key black (0x00000000), system-memory
// no; looped no, max-playing 0 (no limit).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace archive_tool {

struct ManifestPicture {
    std::string name;
    std::string file;  // as written; relative to the manifest's folder
    std::int32_t pattern_width = 0, pattern_height = 0;
    std::int32_t skip_width = 0, skip_height = 0;
    bool transparent = true;
    std::uint32_t key = 0;
    bool system_memory = false;
};

struct ManifestSound {
    std::string name;
    std::string file;
    bool looped = false;
    std::int32_t max_playing = 0;
};

struct Manifest {
    std::vector<ManifestPicture> pictures;
    std::vector<ManifestSound> sounds;
};

// Throws std::runtime_error "<source_name>:<line>: <what is wrong>".
Manifest ParseManifest(std::string_view text, std::string_view source_name);

}  // namespace archive_tool
