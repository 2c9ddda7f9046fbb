/*
 * Parses input script text into Line records and reads the header lines at the top: seed, level,
 * player, windowed, data, hold, held and level-hash. ReadHeader takes lines in order until it
 * meets one it does not treat as a header line, and leaves `first` at that line for the event
 * lines. A bad header line prints "path:line: message" on standard error and stops the read. Data
 * lines fill Header::files, which must then include the configuration file.
 */
#include "app/script_text.h"

#include <charconv>
#include <cstdio>
#include <iterator>

#include "kit/base64.h"
#include "kit/script_line.h"
#include "state/configuration_file.h"
#include "state/players_file.h"

namespace app {

namespace {

// Always returns false, so callers can write "return HeaderFail(...)".
bool HeaderFail(const std::string& script_path, const Line& line, const std::string& what) {
    std::fprintf(stderr, "%s:%d: %s\n", script_path.c_str(), line.number, what.c_str());
    return false;
}

// `data NAME [BASE64]`: a saved file the session started from, by its name only (the bytes never reach the
// disk); without its bytes the file was not there. Only the players file may be missing.
bool ReadDataLine(const std::string& script_path, const Line& line, Header& header) {
    if (line.args.empty() || line.args.size() > 2) return HeaderFail(script_path, line, "data needs NAME [BASE64]");
    std::optional<std::vector<std::uint8_t>> bytes;
    if (line.args.size() == 2) {
        bytes = kit::DecodeBase64(line.args[1]);
        if (!bytes) return HeaderFail(script_path, line, "data: the bytes are not base64");
    }
    // The first data line creates `files`, even when its name is then rejected.
    if (!header.files) header.files.emplace();
    if (line.args[0] == state::kConfigurationFileName) {
        if (!bytes) return HeaderFail(script_path, line, "data: a session always starts with a configuration");
        header.files->Configuration = std::move(*bytes);
        return true;
    }
    if (line.args[0] == state::kPlayersFileName) {
        // A players line without bytes leaves Players empty, recording that the file was absent; a
        // later line for the same name replaces an earlier one.
        header.files->Players = std::move(bytes);
        return true;
    }
    return HeaderFail(script_path, line, "data: '" + line.args[0] + "' is not a saved file of the game");
}

}  // namespace

std::optional<long long> ParseInt(const std::string& s) {
    long long v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole string must be the number: "12x", "" and " 12" are rejected, from_chars takes no
    // leading '+', and a value beyond long long fails.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::vector<Line> ParseScript(std::string_view text) {
    std::vector<Line> lines;
    for (kit::ScriptLine& s : kit::ReadScriptLines(text)) {
        Line line;
        line.number = s.number;
        line.command = std::move(s.words[0]);
        line.args.assign(std::make_move_iterator(s.words.begin() + 1), std::make_move_iterator(s.words.end()));
        // "type" keeps the raw text, '#' and trailing blanks included; other commands get the rest
        // with the comment removed.
        line.rest = line.command == "type" ? std::move(s.text) : std::move(s.rest);
        lines.push_back(std::move(line));
    }
    return lines;
}

bool ReadHeader(const std::string& script_path, const std::vector<Line>& lines, Header& header, std::size_t& first) {
    bool has_configuration = false;
    for (first = 0; first < lines.size(); ++first) {
        const Line& line = lines[first];
        if (line.command == "seed" || line.command == "level" || line.command == "player") {
            const auto v = line.args.size() == 1 ? ParseInt(line.args[0]) : std::nullopt;
            // Bounds: seed from 0 with no upper limit (high -1 turns that check off), level 1 to
            // 1000, player 1 to 100; "level 0" fails.
            const long long low = line.command == "seed" ? 0 : 1;
            const long long high = line.command == "level" ? 1000 : line.command == "player" ? 100 : -1;
            if (!v || *v < low || (high > 0 && *v > high))
                return HeaderFail(script_path, line, line.command + " needs a whole number");
            if (line.command == "seed") header.seed = static_cast<std::uint64_t>(*v);
            else if (line.command == "level") header.start_level = static_cast<std::int32_t>(*v);
            else header.player = static_cast<std::int32_t>(*v);
        } else if (line.command == "windowed" && line.args.empty()) {
            header.windowed = true;
        } else if (line.command == "data") {
            if (!ReadDataLine(script_path, line, header)) return false;
            // Evaluated only after ReadDataLine has succeeded, so args[0] exists.
            has_configuration = has_configuration || line.args[0] == state::kConfigurationFileName;
        } else if (line.command == "hold") {
            const kit::Key key = kit::KeyFromName(line.rest);
            if (line.rest.empty() || key == kit::keys::kUnknown)
                return HeaderFail(script_path, line, "unknown key '" + line.rest + "'");
            header.held_keys.push_back(key);
        } else if (line.command == "held" && line.args.size() == 1 &&
                   (line.args[0] == "Space" || line.args[0] == "Ctrl")) {
            (line.args[0] == "Space" ? header.space_held : header.ctrl_held) = true;
        } else if (line.command == "level-hash") {
            std::uint64_t hash = 0;
            const std::string& hex = line.args.size() == 1 ? line.args[0] : std::string();
            // Base 16, exactly 16 digits: "00000000000000ff" gives 255, while a "0x" prefix or a
            // shorter value fails.
            const auto r = std::from_chars(hex.data(), hex.data() + hex.size(), hash, 16);
            if (hex.size() != 16 || r.ec != std::errc() || r.ptr != hex.data() + hex.size())
                return HeaderFail(script_path, line, "level-hash needs 16 hex digits");
            header.level_hash = hash;
        } else {
            // An unknown command, or a known one in another shape such as "windowed on" or "held
            // Alt", ends the header without an error.
            break;
        }
    }
    // Checked after the loop, so the data lines may come in any order.
    if (header.files && !has_configuration) {
        std::fprintf(stderr, "%s: the script gives saved files but not %s\n", script_path.c_str(),
                     state::kConfigurationFileName);
        return false;
    }
    return true;
}

}  // namespace app
