/*
 * Converts the records to and from a tab-separated text file and moves a damaged file aside.
 * Escape and Unescape guard the text fields, while Number, IsDate and IsPlainName check the rest.
 * ParseRecords walks the lines produced by Split and rejects the whole file at the first bad line.
 * ReadRecordsFile turns a read or parse failure into a report and renames the file instead of
 * throwing. WriteRecordsFile replaces the file atomically with FormatRecords' text.
 */
#include "state/records_file.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "kit/atomic_file.h"
#include "kit/data_file.h"
#include "kit/file_error.h"
#include "kit/whole_file.h"
#include "state/state_error.h"

namespace state {

namespace {

// 100 players, 100 levels and both kinds of run, each line well under 1 KiB.
constexpr std::size_t kMaxRecordsBytes = std::size_t{32} << 20;
// This is the upper bound for a record's level; zero and negative levels are refused as well.
constexpr std::int32_t kMaxRecordLevel = 1000;
// The fields are player, level set, level, kind, attempts, wins, best ms, date and replay, in that
// order.
constexpr std::size_t kFieldCount = 9;

// An empty field becomes "-" and a literal "-" becomes "%2D", so Unescape can tell them apart.
// Control bytes, 127 and "%" are written as uppercase hex: a tab (9) gives "%09" and "%" (37)
// gives "%25". Bytes 128 and up pass through unchanged.
std::string Escape(std::string_view s) {
    if (s.empty()) return "-";
    if (s == "-") return "%2D";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 32 || b == 127 || c == '%') {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        } else {
            out += c;
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Only a whole field of "-" reads as empty; a "-" inside a field is literal. Every "%" must be
// followed by two hex digits in either case, or the field is refused.
bool Unescape(std::string_view s, std::string& out) {
    out.clear();
    if (s == "-") return true;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        // Both digits must lie inside the field: for "a%4" (size 3) i is 1, and 3 >= 3 refuses it.
        if (i + 2 >= s.size()) return false;
        const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

template <typename T>
bool Number(std::string_view s, T& v) {
    // from_chars must consume the whole field, so "12x", " 12", "+12" and any value that overflows
    // T all fail.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Only the shape is checked (four digits, dash, two digits, dash, two digits), so "2026-13-40"
// passes.
bool IsDate(std::string_view s) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// Refuses names that could point outside the replays folder or at the folder itself: separators,
// "." and "..", and control bytes.
bool IsPlainName(std::string_view s) {
    if (s.empty() || s == "." || s == "..") return false;
    for (const char c : s)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32) return false;
    return true;
}

// Empty pieces are kept: "a\t\tb" gives three parts and "" gives one empty part, so the part count
// is always the separator count plus one.
std::vector<std::string_view> Split(std::string_view line, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = line.find(sep, start);
        parts.push_back(line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

Records ParseRecords(std::string_view text, const std::string& file_name) {
    Records records;
    int number = 0;
    bool versioned = false;
    // Splitting on LF and dropping one trailing CR accepts both LF and CR LF lines. A final
    // newline yields an empty last line, which is skipped below.
    for (std::string_view line : Split(text, '\n')) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto fail = [&](const std::string& what) -> StateError {
            return StateError(file_name, "line " + std::to_string(number) + ": " + what);
        };
        // The very first line must be the version line; even a blank first line fails.
        if (!versioned) {
            if (line != kRecordsVersionLine)
                throw fail(std::string("the file does not begin with \"") + kRecordsVersionLine + "\"");
            versioned = true;
            continue;
        }
        // After the version line, blank lines and "#" lines are skipped, which covers the header
        // line FormatRecords writes.
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> f = Split(line, '\t');
        if (f.size() != kFieldCount)
            throw fail("holds " + std::to_string(f.size()) + " fields where a record has " +
                       std::to_string(kFieldCount));
        LevelRecord r;
        if (!Unescape(f[0], r.Player)) throw fail("the player's name does not read");
        if (!Unescape(f[1], r.LevelSet)) throw fail("the level set's name does not read");
        if (!Number(f[2], r.Level) || r.Level < 1 || r.Level > kMaxRecordLevel)
            throw fail("the level is not a whole number from 1 to " + std::to_string(kMaxRecordLevel));
        if (f[3] != "clean" && f[3] != "rewound") throw fail("the kind of run is neither clean nor rewound");
        r.Rewound = f[3] == "rewound";
        if (!Number(f[4], r.Attempts) || r.Attempts < 0) throw fail("the attempts are not a whole number");
        if (!Number(f[5], r.Wins) || r.Wins < 0 || r.Wins > r.Attempts)
            throw fail("the wins are not a whole number from 0 to the attempts");
        if (!Number(f[6], r.BestMs) || r.BestMs < 0) throw fail("the best time is not a whole number");
        // Best time and wins must be both positive or both zero: Wins 2 with BestMs 0 fails, and
        // so does Wins 0 with BestMs 9460.
        if ((r.BestMs > 0) != (r.Wins > 0)) throw fail("a best time goes with a win, and only with one");
        if (f[7] != "-" && !IsDate(f[7])) throw fail("the date is not YYYY-MM-DD");
        if (f[7] != "-") r.BestDate = std::string(f[7]);
        // The replay is unescaped before the plain-name check, so a "/" written as "%2F" is
        // checked as "/" and refused.
        if (f[8] != "-" && (!Unescape(f[8], r.Replay) || !IsPlainName(r.Replay)))
            throw fail("the replay is not a plain file name");
        // Duplicates are judged on the same four fields Find matches.
        if (records.Find(r.Player, r.LevelSet, r.Level, r.Rewound)) throw fail("the same record stands twice");
        records.Entries.push_back(std::move(r));
    }
    return records;
}

std::string FormatRecords(const Records& records) {
    std::string out = std::string(kRecordsVersionLine) + "\n";
    out += "# player\tlevel set\tlevel\tkind\tattempts\twins\tbest ms\tdate\treplay\n";
    for (const LevelRecord& r : records.Entries) {
        // Numbers go through to_string and the kind is written as a word, the forms ParseRecords
        // reads. BestDate passes through Escape, so an empty date is written as "-".
        out += Escape(r.Player) + '\t' + Escape(r.LevelSet) + '\t' + std::to_string(r.Level) + '\t' +
               (r.Rewound ? "rewound" : "clean") + '\t' + std::to_string(r.Attempts) + '\t' +
               std::to_string(r.Wins) + '\t' + std::to_string(r.BestMs) + '\t' + Escape(r.BestDate) + '\t' +
               Escape(r.Replay) + '\n';
    }
    return out;
}

RecordsRead ReadRecordsFile(const std::string& folder) {
    RecordsRead read;
    const std::string path = kit::DataFilePath(folder, kRecordsFileName);
    try {
        // ReadWholeFile's FileError and ParseRecords' StateError both lead to the set-aside step
        // below; only success and a missing file return early.
        const std::vector<std::uint8_t> bytes = kit::ReadWholeFile(path, kMaxRecordsBytes);
        read.records =
            ParseRecords(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), kRecordsFileName);
        return read;
    } catch (const kit::FileError& e) {
        if (e.Missing()) return read;
        read.damage = std::string(kRecordsFileName) + ": " +
                      (e.Type() == kit::FileError::Kind::kTooLarge ? std::string("the file is too large")
                                                                   : std::string("cannot be read (") + e.what() + ")");
    } catch (const StateError& e) {
        read.damage = e.what();
    }
    // Set aside under the first free name, so that a second damaged file never replaces the first.
    std::error_code ec;
    // Tries "path.damaged", then "-2" up to "-999", taking the first name with no entry;
    // symlink_status counts even a dangling link as taken. When every name is taken, nothing is
    // renamed.
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = path + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n));
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
        std::filesystem::rename(path, aside, ec);
        // A failed rename leaves the file in place and set_aside_as empty, while damage still
        // reports the fault. The loop stops after one rename attempt either way.
        if (!ec) read.set_aside_as = aside;
        break;
    }
    return read;
}

void WriteRecordsFile(const std::string& folder, const Records& records) {
    try {
        kit::WriteFileAtomically(kit::DataFilePath(folder, kRecordsFileName), std::string_view(FormatRecords(records)));
    } catch (const kit::FileError& e) {
        throw StateError(kRecordsFileName, std::string("cannot be written (") + e.what() + ")");
    }
}

}  // namespace state
