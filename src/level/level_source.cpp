#include "level/level_source.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "level/legend.h"
#include "level/level.h"
#include "level/level_set.h"
#include "level/level_set_reader.h"
#include "level/tile_code.h"

namespace level {

namespace {

// Layer each cell gets before its cell line is read; FormatLevelSource leaves out layer= when a
// cell's layer equals it, so both sides must use this same value.
constexpr std::int32_t kDefaultLayer = LayerBelow;

// Splits on '\n' and drops one trailing '\r' from each line, so CRLF files read the same. A final
// newline adds no empty line, because the loop stops once the text is used up: "a\n\nb\n" gives
// "a", "", "b", and empty text gives no lines.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Only spaces and tabs are trimmed; any other character, '\r' included, stays.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// remove_prefix(end) leaves the separator in place and the next Trim removes it, so each run of
// spaces and tabs separates once: "  1\t 2 " gives "1" and "2".
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    for (s = Trim(s); !s.empty(); s = Trim(s)) {
        const auto end = s.find_first_of(" \t");
        words.push_back(s.substr(0, end));
        if (end == std::string_view::npos) break;
        s.remove_prefix(end);
    }
    return words;
}

// Reports problems as "file:line: what".
class Context {
public:
    // Holds a reference to the name, so the string passed must outlive the Context.
    explicit Context(const std::string& file) : file_(file) {}
    void At(std::size_t line) { line_ = line; }
    [[noreturn]] void Fail(const std::string& what) const {
        throw SourceError(file_ + (line_ ? ":" + std::to_string(line_) : std::string()) + ": " + what);
    }

    // The whole word must be consumed, so "12x" fails, and a leading '+' is refused by from_chars;
    // a number beyond the 64-bit range also reports "not a whole number" before the lo..hi check
    // is reached.
    std::int64_t Integer(std::string_view word, std::int64_t lo, std::int64_t hi, const char* what) const {
        std::int64_t v = 0;
        const auto r = std::from_chars(word.data(), word.data() + word.size(), v);
        if (word.empty() || r.ec != std::errc() || r.ptr != word.data() + word.size())
            Fail(std::string(what) + ": '" + std::string(word) + "' is not a whole number");
        if (v < lo || v > hi)
            Fail(std::string(what) + " " + std::to_string(v) + " is outside " + std::to_string(lo) + ".." +
                 std::to_string(hi));
        return v;
    }
    std::int32_t Int32(std::string_view word, const char* what) const {
        return static_cast<std::int32_t>(Integer(word, INT32_MIN, INT32_MAX, what));
    }
    // Exactly n words, so both too few and too many fail.
    std::vector<std::string_view> Count(std::string_view value, std::size_t n, const char* what) const {
        auto words = Words(value);
        if (words.size() != n) Fail(std::string(what) + " needs " + std::to_string(n) + " numbers");
        return words;
    }

    // A quoted string of bytes: \" \\ and \xNN are the escapes.
    std::string Quoted(std::string_view value, const char* what) const {
        // After trimming, the value must begin and end with a quote. Inside it, a bare quote
        // fails, and \xNN reads exactly two hexadecimal digits: with i at the 'x', it needs i + 2
        // inside the text. So "\x0A" gives byte 10, while "\x4" fails.
        value = Trim(value);
        if (value.size() < 2 || value.front() != '"' || value.back() != '"')
            Fail(std::string(what) + " must be written in double quotes");
        value = value.substr(1, value.size() - 2);
        std::string out;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const char c = value[i];
            if (c == '"') Fail(std::string(what) + ": a quote inside the text must be written \\\"");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i + 1 >= value.size()) Fail(std::string(what) + ": the text ends in a lone backslash");
            const char e = value[++i];
            if (e == '"' || e == '\\') {
                out += e;
            } else if (e == 'x') {
                unsigned byte = 0;
                if (i + 2 >= value.size()) Fail(std::string(what) + ": \\x needs two hexadecimal digits");
                const auto r = std::from_chars(value.data() + i + 1, value.data() + i + 3, byte, 16);
                if (r.ec != std::errc() || r.ptr != value.data() + i + 3)
                    Fail(std::string(what) + ": \\x needs two hexadecimal digits");
                out += static_cast<char>(byte);
                i += 2;
            } else {
                Fail(std::string(what) + ": unknown escape \\" + std::string(1, e));
            }
        }
        // Checked after the escapes are resolved, because the file's length byte counts the bytes
        // of the result.
        if (out.size() > 255) Fail(std::string(what) + " is longer than 255 bytes");
        return out;
    }

private:
    const std::string& file_;
    std::size_t line_ = 0;
};

// Used only outside the map, whose rows are read as they stand.
bool IsComment(std::string_view line) {
    line = Trim(line);
    return line.empty() || line.front() == '#';
}

// "key: value" → key and value; no colon gives an empty key.
std::pair<std::string_view, std::string_view> KeyValue(std::string_view line) {
    // Splits at the first colon, so a quoted value may itself hold colons. A line with no colon
    // gets an empty key, which matches no key and fails as an unknown line.
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return {{}, line};
    return {Trim(line.substr(0, colon)), Trim(line.substr(colon + 1))};
}

// Inverse of Context::Quoted: quote and backslash are escaped, and every byte below 0x20 or from
// 0x7F up becomes \xNN. The text is thus printable ASCII that Quoted turns back into the same
// bytes.
std::string QuotedText(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", byte);
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Pixel coordinate of the centre of cell `index`, using the same numbering as map rows and
// columns, which start at 1.
constexpr std::int64_t CellCentre(std::int64_t index) { return std::int64_t{kCellSize} * index + kCellSize / 2; }

// The cell whose centre is (x, y), if any.
std::optional<std::pair<std::int32_t, std::int32_t>> CentredCell(std::int32_t x, std::int32_t y) {
    const std::int32_t half = kCellSize / 2;
    if (x < half || y < half || (x - half) % kCellSize != 0 || (y - half) % kCellSize != 0)
        return std::nullopt;
    return std::pair{(y - half) / kCellSize, (x - half) / kCellSize};
}

}  // namespace

LevelRecord ParseLevelSource(std::string_view text, const std::string& file_name) {
    Context ctx(file_name);
    const auto lines = Lines(text);
    LevelRecord record;
    std::optional<std::string> name, tileset;
    std::optional<std::int32_t> infotrons, reserved;
    std::optional<std::pair<std::int32_t, std::int32_t>> size;
    std::optional<std::pair<std::int64_t, std::int64_t>> start_xy;
    // Kept across the header loop, the map and the cell lines, so each phase resumes on the line
    // where the previous one stopped.
    std::size_t i = 0;
    bool map_seen = false;
    for (; i < lines.size(); ++i) {
        ctx.At(i + 1);
        if (IsComment(lines[i])) continue;
        const auto key_value = KeyValue(lines[i]);
        const auto& key = key_value.first;
        const auto& value = key_value.second;
        auto once = [&](bool given) {
            if (given) ctx.Fail("'" + std::string(key) + "' is given twice");
        };
        if (key == "name") {
            once(name.has_value());
            name = ctx.Quoted(value, "the name");
        } else if (key == "tileset") {
            once(tileset.has_value());
            tileset = ctx.Quoted(value, "the tile set");
            // An empty tile-set name is accepted as it is; any other name must be a plain file
            // name.
            if (!tileset->empty() && !IsPlainFileName(*tileset))
                ctx.Fail("tile set \"" + *tileset + "\" is not a plain file name");
        } else if (key == "size") {
            once(size.has_value());
            const auto w = ctx.Count(value, 2, "size");
            size = std::pair{static_cast<std::int32_t>(ctx.Integer(w[0], 0, kMaxSide, "width")),
                             static_cast<std::int32_t>(ctx.Integer(w[1], 0, kMaxSide, "height"))};
        } else if (key == "infotrons") {
            once(infotrons.has_value());
            infotrons = ctx.Int32(value, "infotrons");
        } else if (key == "reserved") {
            once(reserved.has_value());
            reserved = ctx.Int32(value, "reserved");
        } else if (key == "start" || key == "start-xy") {
            if (start_xy) ctx.Fail("the start is given twice");
            const auto w = ctx.Count(value, 2, key == "start" ? "start" : "start-xy");
            if (key == "start") {
                const std::int64_t row = ctx.Integer(w[0], 0, (INT32_MAX - 20) / 40, "start row");
                const std::int64_t col = ctx.Integer(w[1], 0, (INT32_MAX - 20) / 40, "start column");
                start_xy = std::pair{CellCentre(col), CellCentre(row)};
            } else {
                start_xy = std::pair<std::int64_t, std::int64_t>{ctx.Int32(w[0], "start x"), ctx.Int32(w[1], "start y")};
            }
        } else if (key == "map" && value.empty()) {
            map_seen = true;
            ++i;
            break;
        } else {
            ctx.Fail("unknown line '" + std::string(lines[i]) + "'");
        }
    }
    // Missing keys are about the whole file, not any one line.
    ctx.At(0);
    if (!name) ctx.Fail("the level has no 'name:'");
    if (!tileset) ctx.Fail("the level has no 'tileset:'");
    if (!size) ctx.Fail("the level has no 'size:'");
    if (!infotrons) ctx.Fail("the level has no 'infotrons:'");
    if (!map_seen) ctx.Fail("the level has no 'map:'");

    record.Title = *name;
    record.TileSetName = *tileset;
    record.Width = size->first;
    record.Height = size->second;
    record.InfotronQuota = *infotrons;
    record.HeaderValue = reserved.value_or(0);
    // Every cell starts as Empty with spare 0, the default layer and pattern 0. A cell marked '?'
    // keeps Empty until its cell line sets the code.
    record.Cells.assign(static_cast<std::size_t>(record.Width) * static_cast<std::size_t>(record.Height),
                       StoredCell{Empty, 0, kDefaultLayer, 0});

    // The map: exactly `height` rows of `width` characters, read as they stand.
    std::vector<bool> coded(record.Cells.size(), false);
    bool start_in_map = false;
    // Map rows are taken in order with no comment skipping, so a '#' row is read as map
    // characters; row r is line i + 1 of the file.
    for (int row = 1; row <= record.Height; ++row, ++i) {
        ctx.At(i + 1);
        if (i >= lines.size()) ctx.Fail("the map has " + std::to_string(row - 1) + " rows; the size says " +
                                        std::to_string(record.Height));
        const std::string_view line = lines[i];
        // The length must equal the width exactly; trailing spaces count, and only a '\r' has
        // already been removed.
        if (line.size() != static_cast<std::size_t>(record.Width))
            ctx.Fail("map row " + std::to_string(row) + " has " + std::to_string(line.size()) +
                     " characters; the size says " + std::to_string(record.Width));
        for (int col = 1; col <= record.Width; ++col) {
            const char c = line[static_cast<std::size_t>(col - 1)];
            StoredCell& cell = record.Cell(row, col);
            // The '@' cell is stored as Empty and its centre becomes the start; FormatLevelSource
            // relies on this when it puts the start back into the map.
            if (c == kStartChar) {
                if (start_in_map || start_xy) ctx.Fail("the start is given twice");
                start_in_map = true;
                cell.Code = Empty;
                start_xy = std::pair{CellCentre(col), CellCentre(row)};
            } else if (c == kCodedChar) {
                // The cell's index in Cells, found from its address; cell lines look up the same
                // index.
                coded[static_cast<std::size_t>(&cell - record.Cells.data())] = true;
            } else if (const auto code = CodeOfChar(c)) {
                cell.Code = *code;
            } else {
                const auto byte = static_cast<unsigned char>(c);
                // A printable character is shown in quotes, and any other byte by its number.
                ctx.Fail("map row " + std::to_string(row) + ", column " + std::to_string(col) + ": character " +
                         (byte >= 0x20 && byte < 0x7F ? "'" + std::string(1, c) + "'" : "code " + std::to_string(byte)) +
                         " is not in the legend");
            }
        }
    }
    ctx.At(0);
    if (!start_xy) ctx.Fail("the level has no start: give 'start:' or put '@' in the map");
    // Both casts fit: start-xy values were read as 32-bit, and the row and column bounds keep
    // CellCentre within 32 bits.
    record.StartX = static_cast<std::int32_t>(start_xy->first);
    record.StartY = static_cast<std::int32_t>(start_xy->second);

    // Cell lines.
    std::vector<bool> described(record.Cells.size(), false);
    // Comment and blank lines are allowed again after the map.
    for (; i < lines.size(); ++i) {
        ctx.At(i + 1);
        if (IsComment(lines[i])) continue;
        const auto words = Words(lines[i]);
        // At least one key=value must follow the row and column.
        if (words.size() < 4 || words[0] != "cell")
            ctx.Fail("after the map only 'cell ROW COLUMN key=value...' lines may follow");
        // Rows and columns are 1-based and within the size; with a width or height of 0 the range
        // is empty, so every cell line fails.
        const auto row = static_cast<int>(ctx.Integer(words[1], 1, record.Height, "cell row"));
        const auto col = static_cast<int>(ctx.Integer(words[2], 1, record.Width, "cell column"));
        // Row-major index: with width 20, row 3 and column 7 give 2 * 20 + 6 = 46.
        const std::size_t index = static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(record.Width) +
                                  static_cast<std::size_t>(col - 1);
        if (described[index]) ctx.Fail("cell " + std::to_string(row) + " " + std::to_string(col) + " is described twice");
        described[index] = true;
        StoredCell& cell = record.Cells[index];
        bool code_given = false;
        // A key repeated within one line is not refused; the last value wins.
        for (std::size_t w = 3; w < words.size(); ++w) {
            const auto eq = words[w].find('=');
            const std::string_view k = words[w].substr(0, eq);
            const std::string_view v = eq == std::string_view::npos ? std::string_view{} : words[w].substr(eq + 1);
            if (eq == std::string_view::npos) ctx.Fail("'" + std::string(words[w]) + "' is not key=value");
            if (k == "code") {
                // code= is allowed only on '?' cells, so a cell's code is written in only one way.
                if (!coded[index]) ctx.Fail("code= is only for cells marked '?' in the map");
                cell.Code = ctx.Int32(v, "code");
                code_given = true;
            } else if (k == "layer") {
                cell.Layer = ctx.Int32(v, "layer");
            } else if (k == "pattern") {
                cell.PatternBase = ctx.Int32(v, "pattern");
            } else if (k == "spare") {
                cell.Spare = static_cast<std::uint32_t>(ctx.Integer(v, 0, UINT32_MAX, "spare"));
            } else {
                ctx.Fail("unknown cell key '" + std::string(k) + "'");
            }
        }
        if (coded[index] && !code_given) ctx.Fail("a cell marked '?' needs code=");
    }
    ctx.At(0);
    // Counts the markers over the final codes, those set by cell lines included, against the same
    // limit the reader checks.
    int markers = 0;
    for (std::size_t index = 0; index < record.Cells.size(); ++index) {
        if (coded[index] && !described[index]) {
            const auto row = index / static_cast<std::size_t>(record.Width) + 1, col = index % static_cast<std::size_t>(record.Width) + 1;
            ctx.Fail("the cell at row " + std::to_string(row) + ", column " + std::to_string(col) +
                     " is marked '?' but has no 'cell' line with its code");
        }
        const std::int32_t code = record.Cells[index].Code;
        if (code == EnemyStartA || code == EnemyStartB) ++markers;
    }
    if (markers > kMaxEnemies)
        ctx.Fail(std::to_string(markers) + " enemy markers; a level holds at most " + std::to_string(kMaxEnemies));
    return record;
}

// The start is drawn as '@' only when it is the exact centre of an in-map cell whose code is
// Empty, because parsing stores an '@' cell as Empty. A centre outside the map, or over another
// code, is written as "start: row column"; any other point is written as "start-xy". Cell lines
// are collected apart from the map and appended after it.
std::string FormatLevelSource(const LevelRecord& record) {
    std::string out;
    out += "name: " + QuotedText(record.Title) + "\n";
    out += "tileset: " + QuotedText(record.TileSetName) + "\n";
    out += "size: " + std::to_string(record.Width) + " " + std::to_string(record.Height) + "\n";
    out += "infotrons: " + std::to_string(record.InfotronQuota) + "\n";
    const auto centred = CentredCell(record.StartX, record.StartY);
    const bool start_in_map = centred && centred->first >= 1 && centred->first <= record.Height &&
                              centred->second >= 1 && centred->second <= record.Width &&
                              record.Cell(centred->first, centred->second).Code == Empty;
    if (!start_in_map) {
        if (centred) out += "start: " + std::to_string(centred->first) + " " + std::to_string(centred->second) + "\n";
        else out += "start-xy: " + std::to_string(record.StartX) + " " + std::to_string(record.StartY) + "\n";
    }
    // Omitted when 0, which parsing reads back as 0.
    if (record.HeaderValue != 0) out += "reserved: " + std::to_string(record.HeaderValue) + "\n";
    out += "map:\n";
    std::string cells;
    for (int row = 1; row <= record.Height; ++row) {
        for (int col = 1; col <= record.Width; ++col) {
            const StoredCell& c = record.Cell(row, col);
            const bool is_start = start_in_map && row == centred->first && col == centred->second;
            const auto ch = CharOfCode(c.Code);
            // '@' for the start cell, the legend character when the code has one, otherwise '?'
            // together with a code= entry.
            out += is_start ? kStartChar : ch ? *ch : kCodedChar;
            std::string extra;
            if (!ch) extra += " code=" + std::to_string(c.Code);
            // Each field is written only when it differs from the default the parser gives it, so
            // a cell with all defaults and a legend character has no cell line.
            if (c.Layer != kDefaultLayer) extra += " layer=" + std::to_string(c.Layer);
            if (c.PatternBase != 0) extra += " pattern=" + std::to_string(c.PatternBase);
            if (c.Spare != 0) extra += " spare=" + std::to_string(c.Spare);
            if (!extra.empty()) cells += "cell " + std::to_string(row) + " " + std::to_string(col) + extra + "\n";
        }
        out += "\n";
    }
    return out + cells;
}

// Requires a title; reserved defaults to 0. Level lines keep their order and are neither quoted
// nor opened, only checked as plain file names.
SetSource ParseSetSource(std::string_view text, const std::string& file_name) {
    Context ctx(file_name);
    SetSource set;
    bool title = false, reserved = false;
    const auto lines = Lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ctx.At(i + 1);
        if (IsComment(lines[i])) continue;
        const auto [key, value] = KeyValue(lines[i]);
        if (key == "title") {
            if (title) ctx.Fail("'title' is given twice");
            set.Title = ctx.Quoted(value, "the title");
            title = true;
        } else if (key == "reserved") {
            if (reserved) ctx.Fail("'reserved' is given twice");
            set.Reserved = ctx.Int32(value, "reserved");
            reserved = true;
        } else if (key == "level") {
            if (!IsPlainFileName(value)) ctx.Fail("level file '" + std::string(value) + "' is not a plain file name");
            // Checked before adding, so the error names the line of the level that is one too
            // many.
            if (set.LevelFiles.size() == static_cast<std::size_t>(kMaxLevels))
                ctx.Fail("more than " + std::to_string(kMaxLevels) + " levels; a level set holds at most " +
                         std::to_string(kMaxLevels));
            set.LevelFiles.emplace_back(value);
        } else {
            ctx.Fail("unknown line '" + std::string(lines[i]) + "'");
        }
    }
    ctx.At(0);
    if (!title) ctx.Fail("the set has no 'title:'");
    return set;
}

std::string FormatSetSource(const SetSource& set) {
    std::string out = "title: " + QuotedText(set.Title) + "\n";
    if (set.Reserved != 0) out += "reserved: " + std::to_string(set.Reserved) + "\n";
    // Written unquoted, as ParseSetSource reads them.
    for (const std::string& file : set.LevelFiles) out += "level: " + file + "\n";
    return out;
}

// "%02d" pads to two digits, so 100 gives three. ASCII letters are lowercased and digits kept, and
// each run of other characters becomes one '-', never a leading one. Trailing dashes are stripped,
// and the slug stops at the first letter or digit after it reaches 40 characters. For example, k =
// 7 and "Boulders Roll!" give "07-boulders-roll.level", while a name with no letters or digits
// gives "07.level".
std::string LevelFileName(int k, const std::string& level_name) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", k);
    std::string slug;
    for (const char c : level_name) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        const bool upper = c >= 'A' && c <= 'Z';
        if (alnum || upper) {
            if (slug.size() >= 40) break;
            slug += upper ? static_cast<char>(c - 'A' + 'a') : c;
        } else if (!slug.empty() && slug.back() != '-') {
            slug += '-';
        }
    }
    while (!slug.empty() && slug.back() == '-') slug.pop_back();
    return std::string(number) + (slug.empty() ? "" : "-" + slug) + ".level";
}

}  // namespace level
