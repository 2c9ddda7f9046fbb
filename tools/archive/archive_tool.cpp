/*
 * Backs the three commands of the archive tool. ReadArchive loads a whole file and tries the
 * picture layout first, then the sound layout, and List and Extract work from the records it
 * returns, with Select finding one record by index or name. Pack parses a manifest, reads each
 * source file relative to the manifest's folder, and writes either a sound or a picture archive
 * atomically. Run checks the argument count for the command, calls one of them, and turns any
 * exception into a message and an exit status.
 */
#include "archive/archive_tool.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "archive/manifest.h"
#include "archive/picture_source.h"
#include "assets/archive_error.h"
#include "assets/archive_reader.h"
#include "assets/archive_writer.h"
#include "assets/picture_list.h"
#include "kit/text_compare.h"
#include "assets/wave.h"
#include "kit/atomic_file.h"
#include "kit/png.h"

namespace archive_tool {
namespace {

// Only the last path component, so messages name the archive file without its folder.
std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// An archive does not say what it holds: it is whichever of the two layouts reads.
struct Contents {
    std::vector<assets::PictureRecord> pictures;
    std::vector<assets::SoundRecord> sounds;
    bool is_sound = false;
};

// Returns pictures when the picture layout reads; only when that throws is the sound layout tried,
// and is_sound is set only on its success.
Contents ReadArchive(const std::string& path) {
    const auto bytes = assets::ReadWholeFile(path);
    const std::string name = FileName(path);
    Contents c;
    try {
        c.pictures = assets::ReadPictureArchive(bytes, name).items;
        return c;
    } catch (const assets::ArchiveError& as_pictures) {
        try {
            c.sounds = assets::ReadSoundArchive(bytes, name);
            c.is_sound = true;
            return c;
        } catch (const assets::ArchiveError& as_sounds) {
            // When both readers fail for the same detailed reason, the sound reader's ArchiveError
            // is rethrown as it is, so Run prints it with its detail; otherwise both reasons are
            // joined into one message.
            if (as_pictures.Detail() == as_sounds.Detail()) throw;
            throw std::runtime_error(std::string(as_pictures.what()) + " (" + as_pictures.Detail() +
                                     "), and read as a sound archive: " + as_sounds.what());
        }
    }
}

std::string Hex32(std::uint32_t v) {
    // Room for "0x", eight hex digits and the terminating null.
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", v);
    return text;
}

void ListPicture(std::size_t index, const assets::PictureRecord& record, std::ostream& out) {
    const assets::PictureItem item(record);
    out << index << " picture " << item.Name() << ' ' << item.Width() << 'x' << item.Height() << " pattern "
        << item.PatternWidth() << 'x' << item.PatternHeight() << " patterns " << item.PatternCount() << " skip "
        << item.SkipWidth() << 'x' << item.SkipHeight() << " transparent " << (item.Transparent() ? "yes" : "no")
        << " key " << Hex32(item.TransparentColor());
    if (!item.HasPicture()) out << " (no picture)";
    out << '\n';
}

void ListSound(std::size_t index, const assets::SoundRecord& s, std::ostream& out) {
    out << index << " sound " << s.name << ' ';
    if (s.has_wave)
        out << "PCM " << s.wave.bits_per_sample << "-bit " << (s.wave.channels == 2 ? "stereo " : "mono ")
            << s.wave.sample_rate << " Hz " << s.wave.LengthMs() << " ms";
    else
        out << "(no wave)";
    out << " looped " << (s.looped ? "yes" : "no") << " max-playing " << s.max_playing_count << '\n';
}

// "#3" is an index; anything else a name, matched without regard to case.
template <typename Record>
const Record& Select(const std::vector<Record>& items, const std::string& selector, const std::string& archive) {
    // A lone "#" has nothing after it, so it falls through and is looked up as a name.
    if (selector.size() > 1 && selector[0] == '#') {
        std::size_t index = 0;
        std::istringstream in(selector.substr(1));
        // The eof() test rejects trailing text, so "#3a" fails instead of selecting item 3; an
        // index equal to the count is refused too.
        if (!(in >> index) || !in.eof() || index >= items.size())
            throw std::runtime_error(archive + ": no item " + selector + " (the archive has " +
                                     std::to_string(items.size()) + ")");
        return items[index];
    }
    // When names repeat, the first match in archive order wins.
    for (const auto& item : items)
        if (kit::SameTextIgnoringCase(item.name, selector)) return item;
    throw std::runtime_error(archive + ": no item named '" + selector + "'");
}

constexpr const char* kUsage =
    "usage: brambulon-archive list ARCHIVE\n"
    "       brambulon-archive extract ARCHIVE NAME|#INDEX OUT\n"
    "       brambulon-archive pack MANIFEST OUT\n";

}  // namespace

void List(const std::string& archive_path, std::ostream& out) {
    // Only one of the two vectors is ever filled, so the output holds only picture lines or only
    // sound lines, numbered from 0.
    const Contents c = ReadArchive(archive_path);
    for (std::size_t i = 0; i < c.pictures.size(); ++i) ListPicture(i, c.pictures[i], out);
    for (std::size_t i = 0; i < c.sounds.size(); ++i) ListSound(i, c.sounds[i], out);
}

void Extract(const std::string& archive_path, const std::string& item, const std::string& out_path) {
    const Contents c = ReadArchive(archive_path);
    const std::string archive = FileName(archive_path);
    if (c.is_sound) {
        const auto& sound = Select(c.sounds, item, archive);
        if (!sound.has_wave) throw std::runtime_error(archive + ": item '" + sound.name + "' has no wave");
        // The sound's stored WAV bytes are written as they are, without decoding.
        kit::WriteFileAtomically(out_path, std::span<const std::uint8_t>(sound.wave_file));
        return;
    }
    const auto& picture = Select(c.pictures, item, archive);
    if (!picture.has_picture || picture.picture.Empty())
        throw std::runtime_error(archive + ": item '" + picture.name + "' has no picture");
    const assets::DecodedPicture& pic = picture.picture;
    std::vector<std::uint8_t> rgb;
    rgb.reserve(pic.rgb.size() * 3);
    // Unpacks each 0x00RRGGBB pixel into three bytes in R, G, B order; for example 0x00123456
    // becomes 0x12, 0x34, 0x56.
    for (const std::uint32_t p : pic.rgb) {
        rgb.push_back(static_cast<std::uint8_t>(p >> 16));
        rgb.push_back(static_cast<std::uint8_t>(p >> 8));
        rgb.push_back(static_cast<std::uint8_t>(p));
    }
    std::string error;
    if (!kit::WritePngRgb24(out_path, pic.width, pic.height, rgb, &error)) throw std::runtime_error(out_path + ": " + error);
}

void Pack(const std::string& manifest_path, const std::string& out_path) {
    const auto text = assets::ReadWholeFile(manifest_path);
    const Manifest m = ParseManifest(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()),
                                     FileName(manifest_path));
    // Source files are resolved against the manifest's folder; a manifest path with no folder
    // gives an empty base, so its files are read relative to the working directory.
    const std::filesystem::path base = std::filesystem::path(manifest_path).parent_path();
    auto source = [&](const std::string& file) { return (base / file).string(); };

    std::vector<std::uint8_t> archive;
    // ParseManifest throws rather than return both kinds, so any sound entry means a sound
    // archive; a manifest with no items takes the picture branch and yields a picture archive with
    // no entries.
    if (!m.sounds.empty()) {
        std::vector<assets::SoundEntry> entries;
        for (const auto& s : m.sounds) {
            const std::string path = source(s.file);
            assets::SoundEntry entry;
            entry.name = s.name;
            entry.looped = s.looped;
            entry.max_playing_count = s.max_playing;
            entry.wave = assets::ReadWholeFile(path);
            try {
                // The decoded result is discarded: the call only rejects a wave that cannot be
                // decoded, and its error is rethrown naming the source file.
                assets::DecodeWave(entry.wave);  // only what the game can play goes in
            } catch (const assets::ArchiveError& e) {
                throw std::runtime_error(path + ": " + e.what());
            }
            entries.push_back(std::move(entry));
        }
        archive = assets::WriteSoundArchive(entries);
    } else {
        std::vector<assets::PictureEntry> entries;
        for (const auto& p : m.pictures) {
            const std::string path = source(p.file);
            const assets::DecodedPicture pic = ReadPictureFile(path, assets::ReadWholeFile(path));
            assets::PictureEntry entry;
            entry.name = p.name;
            entry.pattern_width = p.pattern_width;
            entry.pattern_height = p.pattern_height;
            entry.skip_width = p.skip_width;
            entry.skip_height = p.skip_height;
            entry.transparent = p.transparent;
            entry.transparent_color = p.key;
            entry.system_memory = p.system_memory;
            // Whatever format the source file was, the archive holds it re-encoded as a 24-bit
            // DIB.
            entry.dib = assets::EncodeDib24(pic.width, pic.height, pic.rgb);
            entries.push_back(std::move(entry));
        }
        archive = assets::WritePictureArchive(entries);
    }
    // Reached only after every entry has been read and encoded, so a failure anywhere earlier
    // writes nothing.
    kit::WriteFileAtomically(out_path, std::span<const std::uint8_t>(archive));
}

int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const std::string command = args.empty() ? "" : args[0];
    // Each command needs exactly its own number of arguments; an empty list or any other count
    // prints the usage and returns 2.
    const bool known = (command == "list" && args.size() == 2) || (command == "extract" && args.size() == 4) ||
                       (command == "pack" && args.size() == 3);
    if (!known) {
        err << kUsage;
        return 2;
    }
    try {
        if (command == "list") List(args[1], out);
        else if (command == "extract") Extract(args[1], args[2], args[3]);
        else Pack(args[1], args[2]);
        return 0;
    } catch (const assets::ArchiveError& e) {
        err << "brambulon-archive: " << e.what();
        if (e.Detail() != e.what()) err << " (" << e.Detail() << ")";
        err << '\n';
    } catch (const std::exception& e) {
        err << "brambulon-archive: " << e.what() << '\n';
    }
    // Reached only after an exception has been reported.
    return 1;
}

}  // namespace archive_tool
