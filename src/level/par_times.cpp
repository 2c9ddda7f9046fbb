/*
 * Converts par times between text and milliseconds per level, from a ".par" file of "level time"
 * lines or from a Markdown table, and writes such lines back. ParsePlayTime and FormatPlayTime
 * convert single times. Both readers split lines with ForEachLine and Trim and fill a one-based
 * table in which 0 means no par. ReadParFile takes a missing file as no par times and any other
 * read failure as a LevelError.
 */
#include "level/par_times.h"

#include <charconv>
#include <cstdio>

#include "kit/data_file.h"
#include "kit/file_error.h"
#include "kit/whole_file.h"
#include "level/level_error.h"

namespace level {

namespace {

constexpr std::size_t kMaxParFileBytes = 64 * 1024;

// Carriage returns are stripped too, so files with CRLF line endings parse like the rest.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool Digits(std::string_view s, std::int64_t& v) {
    if (s.empty()) return false;
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    // Only plain decimal digits get this far, so signs and blanks are refused; from_chars still
    // fails on a value too large for int64.
    return std::from_chars(s.data(), s.data() + s.size(), v).ec == std::errc();
}

template <typename Each>
void ForEachLine(std::string_view text, Each each) {
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Lines are numbered from 1 for error messages. A text that ends in a newline yields no
        // empty last line, because the loop stops once the text is empty.
        ++number;
        each(number, text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

std::optional<std::int64_t> ParsePlayTime(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::int64_t minutes = 0, seconds = 0, fraction = 0;
    std::string_view rest = text.substr(colon + 1);
    const std::size_t dot = rest.find('.');
    // With no dot, substr(0, npos) takes the rest, so "1:05" checks "05" as the seconds.
    const std::string_view whole = rest.substr(0, dot);
    if (!Digits(text.substr(0, colon), minutes) || minutes > 999 || whole.size() != 2 || !Digits(whole, seconds) ||
        seconds >= 60)
        return std::nullopt;
    if (dot != std::string_view::npos) {
        const std::string_view digits = rest.substr(dot + 1);
        if (digits.empty() || digits.size() > 3 || !Digits(digits, fraction)) return std::nullopt;
        // Scales the fraction to milliseconds: "1:02.5" reads 5, times 10 twice gives 500, and the
        // result is (60 + 2) * 1000 + 500 = 62500.
        for (std::size_t n = digits.size(); n < 3; ++n) fraction *= 10;
    }
    return (minutes * 60 + seconds) * 1000 + fraction;
}

std::string FormatPlayTime(std::int64_t ms) {
    if (ms < 0) ms = 0;
    char text[32];
    // 62359 ms gives 62359 / 60000 = 1, 62 % 60 = 2 and 359 / 10 = 35, so "1:02.35"; a negative
    // time prints as "0:00.00".
    std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", static_cast<long long>(ms / 60000),
                  static_cast<long long>(ms / 1000 % 60), static_cast<long long>(ms % 1000 / 10));
    return text;
}

std::string ParFileNameFor(std::string_view level_set_name) {
    const std::size_t dot = level_set_name.rfind('.');
    // A dot at position 0 is not taken as an extension: ".lev" becomes ".lev.par".
    return std::string(dot == std::string_view::npos || dot == 0 ? level_set_name : level_set_name.substr(0, dot)) +
           ".par";
}

ParTimes ParseParTimes(std::string_view text, const std::string& file_name) {
    ParTimes par;
    par.Fill(0);
    ForEachLine(text, [&](int number, std::string_view line) {
        line = Trim(line);
        if (line.empty() || line.front() == '#') return;
        // The level number ends at the first space or tab; a line with neither has no time and is
        // refused.
        const std::size_t blank = line.find_first_of(" \t");
        std::int64_t level = 0;
        const std::optional<std::int64_t> time =
            blank == std::string_view::npos ? std::nullopt : ParsePlayTime(Trim(line.substr(blank)));
        if (!Digits(line.substr(0, blank), level) || level < 1 || level > kMaxLevels || !time)
            throw LevelError(file_name, 0,
                             "line " + std::to_string(number) + ": not a level from 1 to 100 and a time M:SS.T");
        // A later line for the same level replaces the earlier one.
        par[static_cast<int>(level)] = *time;
    });
    return par;
}

std::string FormatParTimes(const ParTimes& par, std::string_view comment) {
    std::string out = "# " + std::string(comment) + "\n";
    for (int k = 1; k <= kMaxLevels; ++k) {
        // Levels with no par (0) are left out, so the written file parses back to the same table.
        if (par[k] <= 0) continue;
        // Tenths where the time has no hundredths, as the table writes them.
        std::string time = FormatPlayTime(par[k]);
        // 9900 ms formats as "0:09.90" and is written "0:09.9"; 10250 ms keeps "0:10.25".
        if (par[k] % 100 == 0) time.pop_back();
        out += std::to_string(k) + " " + time + "\n";
    }
    return out;
}

ParTimes ReadParFile(const std::string& folder, std::string_view level_set_name) {
    const std::string name = ParFileNameFor(level_set_name);
    std::vector<std::uint8_t> bytes;
    try {
        // The read is given a 64 KiB limit, kMaxParFileBytes.
        bytes = kit::ReadWholeFile(kit::DataFilePath(folder, name), kMaxParFileBytes);
    } catch (const kit::FileError& e) {
        if (e.Missing()) {
            ParTimes none;
            none.Fill(0);
            return none;
        }
        throw LevelError(name, 0, std::string("cannot be read (") + e.what() + ")");
    }
    return ParseParTimes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), name);
}

ParTimes ParTimesFromTable(std::string_view markdown) {
    ParTimes par;
    par.Fill(0);
    ForEachLine(markdown, [&](int, std::string_view line) {
        line = Trim(line);
        if (line.size() < 2 || line.front() != '|' || line.back() != '|') return;
        line = line.substr(1, line.size() - 2);
        const std::string_view first = Trim(line.substr(0, line.find('|')));
        // Without an inner pipe, rfind gives npos and npos + 1 is 0, so the first and last cells
        // are both the whole row.
        const std::string_view last = Trim(line.substr(line.rfind('|') + 1));
        std::int64_t level = 0;
        const std::optional<std::int64_t> time = ParsePlayTime(last);
        // Header, separator and "-" rows fail these checks and are skipped silently, where
        // ParseParTimes would throw.
        if (Digits(first, level) && level >= 1 && level <= kMaxLevels && time) par[static_cast<int>(level)] = *time;
    });
    return par;
}

}  // namespace level
