/*
 * Reads and writes the settings as "name = value;" lines in one fixed layout. ReadConfiguration
 * moves a ConfigurationText cursor through that layout, skipping heading lines by count and taking
 * values in order. The names before "=" are never compared, so a value is known only by its place.
 * Any failure throws StateError naming the file and, where known, the line, and the settings
 * change only once the whole text has been read.
 */
#include "state/configuration_file.h"

#include <algorithm>
#include <charconv>

#include "kit/atomic_file.h"
#include "kit/data_file.h"
#include "kit/file_error.h"
#include "kit/whole_file.h"
#include "state/state_error.h"

namespace state {

namespace {

// A hand-written configuration is a few kilobytes; this bounds what a wrong file can make the game read.
constexpr std::size_t kMaxConfigurationBytes = std::size_t{1} << 20;

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

const char* TrueFalse(bool v) { return v ? "true" : "false"; }

}  // namespace

ConfigurationText::ConfigurationText(std::string_view text, std::string file_name)
    : text_(text), file_name_(std::move(file_name)) {}

void ConfigurationText::Fail(int line, const std::string& detail) const {
    throw StateError(file_name_, "line " + std::to_string(line) + ": " + detail);
}

// Skipping more lines than remain leaves at_ at the end of the text; line_ counts only the lines
// actually passed.
void ConfigurationText::SkipLines(int n) {
    for (int k = 0; k < n && at_ < text_.size(); ++k) {
        const std::size_t lf = text_.find('\n', at_);
        at_ = lf == std::string_view::npos ? text_.size() : lf + 1;
        ++line_;
    }
}

// The value is found from the next "=" after the cursor, wherever that lies. Example: at the start
// of "Speed = 3;\r\n" the value read is "3", and the cursor moves past the end of that line.
std::string ConfigurationText::ReadValue(const std::string& what) {
    const std::size_t equals = text_.find('=', at_);
    if (equals == std::string_view::npos) Fail(line_, "the file ends before the value of " + what);
    // line_ counts the line breaks passed on the way to "=", so errors name the value's own line.
    line_ += static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(at_),
                                         text_.begin() + static_cast<std::ptrdiff_t>(equals), '\n'));
    value_line_ = line_;
    // The character after "=" is the blank of " = "; whatever it is, it is not part of the value (a line break
    // there leaves the value empty and its ";" missing, found below).
    std::size_t from = equals + 1;
    if (from < text_.size() && text_[from] != '\n') ++from;
    const std::size_t semicolon = text_.find(';', from);
    const std::size_t line_end = text_.find('\n', from);
    // A value never spans lines: one that would has lost its ";", and reading on would shift every later value.
    if (line_end < semicolon)
        Fail(value_line_, "the value of " + what + " has no \";\" before the end of its line");
    // Reached only when neither a line break nor ";" follows; a missing ";" with a line break
    // after it has already failed just above.
    if (semicolon == std::string_view::npos) Fail(value_line_, "the file ends before the \";\" of " + what);
    const std::string_view value = text_.substr(from, semicolon - from);
    at_ = semicolon + 1;
    SkipLines(1);
    return std::string(value);
}

std::int32_t ConfigurationText::ReadInteger(const std::string& what) {
    const std::string value = ReadValue(what);
    std::string_view digits = value;
    while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t')) digits.remove_prefix(1);
    while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t' || digits.back() == '\r'))
        digits.remove_suffix(1);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int32_t n = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (digits.empty() || result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        Fail(value_line_, "the value of " + what + " is not a whole number: " + Quoted(value));
    return n;
}

void ReadConfiguration(std::string_view text, const std::string& file_name, Settings& settings) {
    ConfigurationText in(text, file_name);
    // Works on a copy, so a throw partway through leaves the settings as they were.
    Settings read = settings;
    // The skip counts match the heading and blank lines that FormatConfiguration writes; skipping
    // one line too many would pass over a value line and shift every value after it.
    in.SkipLines(3);
    // Anything but exactly "Eddie" gives 0; the flags below are true only for exactly "true".
    read.Character = in.ReadValue("Character") == "Eddie" ? 1 : 0;
    read.ShowTips = in.ReadValue("Show tips") == "true";
    read.MusicEnabled = in.ReadValue("Music enabled") == "true";
    read.SoundsEnabled = in.ReadValue("Sounds enabled") == "true";
    read.Speed = in.ReadInteger("Speed");
    read.LevelsFileName = in.ReadValue("Levels File");

    in.SkipLines(3);
    const std::int32_t songs = in.ReadInteger("Number of songs");
    if (songs < 0) throw StateError(file_name, "the number of songs is negative (" + std::to_string(songs) + ")");
    in.SkipLines(1);
    read.SongCount = std::min(songs, kMaxSongs);
    // Every listed song is read, to keep the place in the text, but only the first kMaxSongs are
    // stored.
    for (std::int32_t i = 1; i <= songs; ++i) {
        std::string file = in.ReadValue("Song" + std::to_string(i));
        if (i <= kMaxSongs) read.SongFile[i] = std::move(file);
    }

    in.SkipLines(5);
    const std::int32_t levels = in.ReadInteger("Number of levels");
    if (levels < 0) throw StateError(file_name, "the number of levels is negative (" + std::to_string(levels) + ")");
    in.SkipLines(1);
    read.LevelSongCount = std::min(levels, kMaxLevelSongs);
    // Reads levels + 1 values: Menu at index 0, then Level1 onwards. Those past kMaxLevelSongs are
    // read and dropped.
    for (std::int32_t i = 0; i <= levels; ++i) {
        const std::int32_t song = in.ReadInteger(i == 0 ? std::string("Menu") : "Level" + std::to_string(i));
        if (i <= kMaxLevelSongs) read.LevelSong[static_cast<std::size_t>(i)] = song;
    }
    settings = std::move(read);
}

std::string FormatConfiguration(const Settings& s) {
    std::string text;
    // Lines end in CRLF; the reader stops each value at ";", so the '\r' never enters a value.
    auto line = [&text](std::string_view content) {
        text += content;
        text += "\r\n";
    };
    line("- Brambulon configuration - this is an internal configuration file -");
    line("------------------ Please be carefull if modify! -------------------");
    line("");
    line(std::string("Character = ") + (s.Character != 0 ? "Eddie" : "Murphy") + ";");
    line(std::string("Show tips = ") + TrueFalse(s.ShowTips) + ";");
    line(std::string("Music enabled = ") + TrueFalse(s.MusicEnabled) + ";");
    line(std::string("Sounds enabled = ") + TrueFalse(s.SoundsEnabled) + ";");
    line("Speed = " + std::to_string(s.Speed) + ";");
    line("Levels File = " + s.LevelsFileName + ";");
    line("");
    line("------------------------ Music configuration -----------------------");
    line("");
    // Counts are clamped to 0..max, so the number written matches the entries that follow and
    // SongFile is read only within 1..kMaxSongs.
    const std::int32_t songs = std::clamp(s.SongCount, 0, kMaxSongs);
    line("Number of songs = " + std::to_string(songs) + ";");
    line("");
    for (std::int32_t i = 1; i <= songs; ++i) line("Song" + std::to_string(i) + " = " + s.SongFile[i] + ";");
    line("");
    line("------------------------ Levels songs ------------------------------");
    line("------------- At every level will be a song number -----------------");
    line("----- 0 means random, the game will choose one of the songs --------");
    line("");
    const std::int32_t levels = std::clamp(s.LevelSongCount, 0, kMaxLevelSongs);
    line("Number of levels = " + std::to_string(levels) + ";");
    line("");
    // The Menu song is written whatever the count, matching the reader's loop from index 0.
    line("Menu = " + std::to_string(s.LevelSong[0]) + ";");
    for (std::int32_t i = 1; i <= levels; ++i)
        line("Level" + std::to_string(i) + " = " + std::to_string(s.LevelSong[static_cast<std::size_t>(i)]) + ";");
    line("");
    line("--------------------- End of configuration file --------------------");
    return text;
}

void ReadConfigurationFile(const std::string& folder, Settings& settings) {
    const std::string path = kit::DataFilePath(folder, kConfigurationFileName);
    std::vector<std::uint8_t> bytes;
    try {
        // kTooLarge gets its own message; any other file error passes on its text.
        bytes = kit::ReadWholeFile(path, kMaxConfigurationBytes);
    } catch (const kit::FileError& e) {
        throw StateError(kConfigurationFileName, e.Type() == kit::FileError::Kind::kTooLarge
                                                     ? "the file is larger than a configuration can be"
                                                     : std::string("cannot be read (") + e.what() + ")");
    }
    // Errors name the file by kConfigurationFileName, not by the full path.
    ReadConfiguration(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                      kConfigurationFileName, settings);
}

void WriteConfigurationFile(const std::string& folder, const Settings& settings) {
    try {
        // Only file errors become StateError; the text is formatted before the write starts.
        kit::WriteFileAtomically(kit::DataFilePath(folder, kConfigurationFileName), FormatConfiguration(settings));
    } catch (const kit::FileError& e) {
        throw StateError(kConfigurationFileName, std::string("cannot be written (") + e.what() + ")");
    }
}

}  // namespace state
