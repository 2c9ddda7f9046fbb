/*
 * Parses the pack manifest into lists of picture and sound items. The first word of each script
 * line picks Picture or Sound, which take the name and the file and then read name=value options
 * through small converters. Every converter throws LineError, and ParseManifest rewraps it with
 * the source name and line number as std::runtime_error.
 */
#include "archive/manifest.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <tuple>

#include "assets/color_names.h"
#include "kit/script_line.h"

namespace archive_tool {
namespace {

// Marks errors that belong to one line, so ParseManifest can prefix them with that line's
// position.
class LineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::int64_t Number(std::string_view text, std::string_view option, int base = 10) {
    std::int64_t value = 0;
    // The sign is taken off by hand and the rest must be digits of the base right to its end:
    // "-12" gives -12, while "", "-", "+5" and "12x" are refused.
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw LineError("option '" + std::string(option) + "': '" + std::string(text) + "' is not a number");
    return negative ? -value : value;
}

std::int32_t Int32(std::string_view text, std::string_view option) {
    const std::int64_t v = Number(text, option);
    // For example "3000000000" parses as a 64-bit number and is then refused here.
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw LineError("option '" + std::string(option) + "': " + std::string(text) + " is out of range");
    return static_cast<std::int32_t>(v);
}

// "WxH", each part an integer.
std::pair<std::int32_t, std::int32_t> Pair(std::string_view text, std::string_view option) {
    // Splits at the first 'x': "40x30" gives 40 and 30, while "40x" fails because the empty height
    // is not a number.
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        throw LineError("option '" + std::string(option) + "': '" + std::string(text) + "' is not WIDTHxHEIGHT");
    return {Int32(text.substr(0, x), option), Int32(text.substr(x + 1), option)};
}

bool YesNo(std::string_view text, std::string_view option) {
    if (text == "yes") return true;
    if (text == "no") return false;
    throw LineError("option '" + std::string(option) + "': '" + std::string(text) + "' is not yes or no");
}

std::uint32_t Colour(std::string_view text) {
    // Names are tried before hex; a hex key must start with 0x and fit in 32 bits, and a negative
    // one such as "0x-1" falls through to the error.
    if (const auto named = assets::ColorFromName(text)) return *named;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        const std::int64_t v = Number(text.substr(2), "key", 16);
        if (v >= 0 && v <= 0xFFFFFFFF) return static_cast<std::uint32_t>(v);
    }
    throw LineError("option 'key': '" + std::string(text) + "' is neither 0x00BBGGRR nor a colour name");
}

// Splits "name=value".
std::pair<std::string_view, std::string_view> Option(std::string_view word) {
    // Splits at the first '=', so the value may itself contain '=' and may be empty.
    const auto eq = word.find('=');
    if (eq == std::string_view::npos) throw LineError("'" + std::string(word) + "' is not an option (name=value)");
    return {word.substr(0, eq), word.substr(eq + 1)};
}

[[noreturn]] void Unknown(std::string_view name) { throw LineError("unknown option '" + std::string(name) + "'"); }

ManifestPicture Picture(const std::vector<std::string>& words) {
    ManifestPicture p;
    p.name = words[1];
    p.file = words[2];
    // Options start at the fourth word; a repeated option overwrites the earlier one, so the last
    // one wins.
    for (std::size_t i = 3; i < words.size(); ++i) {
        const auto [name, value] = Option(words[i]);
        if (name == "pattern") std::tie(p.pattern_width, p.pattern_height) = Pair(value, name);
        else if (name == "skip") std::tie(p.skip_width, p.skip_height) = Pair(value, name);
        else if (name == "transparent") p.transparent = YesNo(value, name);
        else if (name == "key") p.key = Colour(value);
        else if (name == "system-memory") p.system_memory = YesNo(value, name);
        else Unknown(name);
    }
    return p;
}

ManifestSound Sound(const std::vector<std::string>& words) {
    ManifestSound s;
    s.name = words[1];
    s.file = words[2];
    for (std::size_t i = 3; i < words.size(); ++i) {
        const auto [name, value] = Option(words[i]);
        if (name == "looped") s.looped = YesNo(value, name);
        else if (name == "max-playing") s.max_playing = Int32(value, name);
        else Unknown(name);
    }
    return s;
}

}  // namespace

Manifest ParseManifest(std::string_view text, std::string_view source_name) {
    Manifest m;
    for (const kit::ScriptLine& line : kit::ReadScriptLines(text)) {
        const auto& words = line.words;
        try {
            if (words[0] != "picture" && words[0] != "sound")
                throw LineError("'" + words[0] + "': expected 'picture' or 'sound'");
            // Checked before Picture or Sound reads words[1] and words[2].
            if (words.size() < 3) throw LineError("an item needs a name and a file");
            if (words[0] == "picture") m.pictures.push_back(Picture(words));
            else m.sounds.push_back(Sound(words));
            // Tested after adding, so the error names the first line whose kind differs from the
            // items before it.
            if (!m.pictures.empty() && !m.sounds.empty())
                throw LineError("an archive holds pictures or sounds, not both");
        } catch (const LineError& e) {
            throw std::runtime_error(std::string(source_name) + ":" + std::to_string(line.number) + ": " + e.what());
        }
    }
    return m;
}

}  // namespace archive_tool
