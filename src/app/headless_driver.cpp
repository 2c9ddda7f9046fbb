#include "app/headless_driver.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "app/main_form.h"
#include "app/state_dump.h"
#include "kit/clock.h"
#include "kit/display.h"
#include "kit/keys.h"
#include "kit/latin1.h"
#include "kit/png.h"

namespace app {

namespace {

constexpr std::int32_t kDefaultLagMs = 20;
constexpr long long kDefaultWaitFrames = 1000;

struct Line {
    int number = 0;
    std::string command;
    std::vector<std::string> args;  // words after the command
    std::string rest;               // everything after the command and one blank, as written
};

std::optional<long long> ParseInt(const std::string& s) {
    long long v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// "#" starts a comment, except inside the text of `type`, which runs to the end of its line.
std::vector<Line> ParseScript(std::istream& in) {
    std::vector<Line> lines;
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string text = Trim(raw);
        if (text.empty() || text[0] == '#') continue;
        Line line;
        line.number = number;
        const auto space = text.find_first_of(" \t");
        line.command = text.substr(0, space);
        if (space != std::string::npos) line.rest = text.substr(space + 1);
        if (line.command == "type") {
            // The text runs to the end of the line as written, trailing blanks included.
            const auto start = raw.find_first_not_of(" \t");
            line.rest = raw.size() > start + 5 ? raw.substr(start + 5) : std::string();
        } else {
            const auto hash = line.rest.find('#');
            if (hash != std::string::npos) line.rest = line.rest.substr(0, hash);
            line.rest = Trim(line.rest);
            std::istringstream words(line.rest);
            for (std::string w; words >> w;) line.args.push_back(w);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

class Driver {
public:
    Driver(std::string script_path, const std::string& program_dir, std::uint64_t seed, std::int32_t start_level)
        : script_path_(std::move(script_path)), start_level_(start_level), clock_(seed),
          form_(display_, clock_, program_dir, true) {}

    int Run(const std::vector<Line>& lines, std::size_t first) {
        form_.FormCreate();
        if (form_.CreateFailed()) return 1;  // the error has been shown
        form_.ShowWindow();
        if (start_level_ > 0 && !form_.Closed()) {
            form_.Roster.CurrentLevel = start_level_;
            form_.SwitchScreen(scrLevelStart);
        }
        for (std::size_t i = first; i < lines.size(); ++i) {
            try {
                if (!Execute(lines[i])) return 1;
            } catch (const std::exception& e) {
                // What a window would show in an error box ends a scripted run.
                Fail(lines[i], std::string("error: ") + e.what());
                return 1;
            }
        }
        if (!form_.Closed()) form_.FormClose();
        return form_.SaveFailed() ? 1 : 0;
    }

private:
    bool Fail(const Line& line, const std::string& what) {
        std::fprintf(stderr, "%s:%d: %s\n", script_path_.c_str(), line.number, what.c_str());
        return false;
    }

    bool Frame(std::int32_t lag_ms) {
        clock_.Advance(static_cast<std::uint64_t>(lag_ms));
        form_.Idle();
        return true;
    }

    void Deliver(kit::WindowEvent e) { form_.HandleEvent(e); }

    bool Key(const Line& line, bool down) {
        const kit::Key key = kit::KeyFromName(line.rest);
        if (line.rest.empty() || key == kit::keys::kUnknown) return Fail(line, "unknown key '" + line.rest + "'");
        kit::WindowEvent e;
        e.type = down ? kit::WindowEvent::Type::kKeyDown : kit::WindowEvent::Type::kKeyUp;
        e.key = key;
        // The modifiers are those held after this event, as the platform reports them.
        kit::KeyboardState after = form_.Keyboard;
        down ? after.Press(key) : after.Release(key);
        using namespace kit::keys;
        e.mods = kit::Modifiers{after.IsDown(kLAlt) || after.IsDown(kRAlt), after.IsDown(kLCtrl) || after.IsDown(kRCtrl),
                                after.IsDown(kLShift) || after.IsDown(kRShift)};
        Deliver(e);
        // As in the real window, keys that type a control character type it right after their key-down.
        if (down && !e.mods.alt && (key == kReturn || key == kKpEnter || key == kEscape || key == kBackspace)) {
            kit::WindowEvent typed;
            typed.type = kit::WindowEvent::Type::kTextChar;
            typed.character = static_cast<std::uint8_t>(key == kKpEnter ? kReturn : key);
            Deliver(typed);
        }
        return true;
    }

    bool Mouse(const Line& line, bool down) {
        kit::WindowEvent e;
        e.type = down ? kit::WindowEvent::Type::kMouseDown : kit::WindowEvent::Type::kMouseUp;
        e.x = form_.Input.MouseX;
        e.y = form_.Input.MouseY;
        const std::string which = line.args.empty() ? "left" : line.args[0];
        if (which == "left") e.button = kit::MouseButton::kLeft;
        else if (which == "right") e.button = kit::MouseButton::kRight;
        else return Fail(line, "mouse button must be left or right, not '" + which + "'");
        Deliver(e);
        return true;
    }

    bool Expect(const Line& line) {
        if (line.args.size() == 4 && line.args[0] == "Grid") {
            const auto row = ParseInt(line.args[1]), col = ParseInt(line.args[2]);
            if (!row || !col) return Fail(line, "expect Grid needs ROW COL VALUE");
            const auto& level = form_.Level;
            if (*row < 0 || *col < 0 || *row > level.Height + 1 || *col > level.Width + 1 || *row >= level::kGridSize ||
                *col >= level::kGridSize)
                return Fail(line, "expect Grid " + line.args[1] + " " + line.args[2] + ": outside the level");
            const std::string got =
                std::to_string(level.CellAt(static_cast<int>(*row), static_cast<int>(*col)).Code);
            if (got != line.args[3])
                return Fail(line, "expect Grid " + line.args[1] + " " + line.args[2] + ": got " + got + ", want " +
                                      line.args[3]);
            return true;
        }
        if (line.args.size() == 4 && ParseInt(line.args[1])) return ExpectField(line);
        if (line.args.size() < 2) return Fail(line, "expect needs NAME VALUE");
        const std::string& name = line.args[0];
        const std::string want = Trim(line.rest.substr(line.rest.find(name) + name.size()));
        for (const auto& [key, json] : DumpState(form_)) {
            if (key != name) continue;
            std::string got = json;
            if (got.size() >= 2 && got.front() == '"' && got.back() == '"') got = got.substr(1, got.size() - 2);
            const bool same = got == want || (ParseNumber(got) && ParseNumber(want) &&
                                               *ParseNumber(got) == *ParseNumber(want));
            if (!same) return Fail(line, "expect " + name + ": got " + got + ", want " + want);
            return true;
        }
        return Fail(line, "expect: the state has no value named '" + name + "'");
    }

    // expect LIST K FIELD VALUE: field FIELD of record K (from 1) of a list of the dump, such as Enemies.
    bool ExpectField(const Line& line) {
        const std::string& name = line.args[0];
        const long long k = *ParseInt(line.args[1]);
        const std::string& field = line.args[2];
        const std::string& want = line.args[3];
        const std::string what = "expect " + name + " " + line.args[1] + " " + field;
        for (const auto& [key, json] : DumpState(form_)) {
            if (key != name) continue;
            const std::optional<std::string> got = FieldOfRecord(json, k, field);
            if (!got) return Fail(line, what + ": the list has no such record or field");
            const bool same = *got == want || (ParseNumber(*got) && ParseNumber(want) &&
                                               *ParseNumber(*got) == *ParseNumber(want));
            if (!same) return Fail(line, what + ": got " + *got + ", want " + want);
            return true;
        }
        return Fail(line, "expect: the state has no value named '" + name + "'");
    }

    // The value of `field` in record k (from 1) of a dumped list of flat objects, strings without their quotes.
    static std::optional<std::string> FieldOfRecord(const std::string& json, long long k, const std::string& field) {
        long long record = 0;
        bool in_string = false;
        std::size_t start = 0;
        for (std::size_t i = 0; i < json.size(); ++i) {
            const char c = json[i];
            if (in_string) {
                if (c == '\\') ++i;
                else if (c == '"') in_string = false;
                continue;
            }
            if (c == '"') in_string = true;
            else if (c == '{' && ++record == k) start = i;
            else if (c == '}' && record == k) return FieldOfObject(json.substr(start, i + 1 - start), field);
        }
        return std::nullopt;
    }

    static std::optional<std::string> FieldOfObject(const std::string& object, const std::string& field) {
        const std::string key = "\"" + field + "\": ";
        const auto at = object.find(key);
        if (at == std::string::npos) return std::nullopt;
        std::size_t b = at + key.size();
        if (b < object.size() && object[b] == '"') {
            const auto e = object.find('"', b + 1);
            return object.substr(b + 1, e - b - 1);
        }
        const auto e = object.find_first_of(",}", b);
        return Trim(object.substr(b, e - b));
    }

    static std::optional<double> ParseNumber(const std::string& s) {
        double v = 0;
        const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
        return v;
    }

    bool Lag(const Line& line, std::size_t index, std::int32_t* lag) {
        *lag = kDefaultLagMs;
        if (line.args.size() <= index) return true;
        const auto v = ParseInt(line.args[index]);
        if (!v || *v < 0 || *v > 0x7FFFFFFF) return Fail(line, "frame time must be 0 or more milliseconds");
        *lag = static_cast<std::int32_t>(*v);
        return true;
    }

    bool Execute(const Line& line) {
        const std::string& c = line.command;
        if (c == "seed") {
            return Fail(line, "seed must come before every other command (it sets where the clock starts)");
        }
        if (c == "frame") {
            std::int32_t lag = 0;
            return Lag(line, 0, &lag) && Frame(lag);
        }
        if (c == "frames") {
            const auto count = line.args.empty() ? std::nullopt : ParseInt(line.args[0]);
            std::int32_t lag = 0;
            if (!count || *count < 0) return Fail(line, "frames needs a count");
            if (!Lag(line, 1, &lag)) return false;
            for (long long i = 0; i < *count; ++i) Frame(lag);
            return true;
        }
        if (c == "wait-screen") {
            const auto code = line.args.empty() ? std::nullopt : ParseInt(line.args[0]);
            const auto max = line.args.size() > 1 ? ParseInt(line.args[1]) : std::optional<long long>(kDefaultWaitFrames);
            std::int32_t lag = 0;
            if (!code || !max || *max < 0) return Fail(line, "wait-screen needs CODE [MAX] [LAG]");
            if (!Lag(line, 2, &lag)) return false;
            for (long long i = 0;; ++i) {
                if (form_.CurrentScreen == *code) return true;
                if (i == *max || form_.Closed())
                    return Fail(line, "wait-screen " + line.args[0] + ": still on screen " +
                                          std::to_string(form_.CurrentScreen) + " after " + std::to_string(i) +
                                          " frames");
                Frame(lag);
            }
        }
        if (c == "down" || c == "up") return Key(line, c == "down");
        if (c == "type") {
            for (char ch : kit::Latin1FromUtf8(line.rest)) {
                kit::WindowEvent e;
                e.type = kit::WindowEvent::Type::kTextChar;
                e.character = static_cast<std::uint8_t>(ch);
                Deliver(e);
            }
            return true;
        }
        if (c == "move") {
            const auto x = line.args.size() == 2 ? ParseInt(line.args[0]) : std::nullopt;
            const auto y = line.args.size() == 2 ? ParseInt(line.args[1]) : std::nullopt;
            if (!x || !y) return Fail(line, "move needs X Y");
            kit::WindowEvent e;
            e.type = kit::WindowEvent::Type::kMouseMove;
            // Positions stay on the surface, as the window keeps them.
            e.x = static_cast<int>(std::clamp<long long>(*x, 0, kit::kScreenWidth - 1));
            e.y = static_cast<int>(std::clamp<long long>(*y, 0, kit::kScreenHeight - 1));
            Deliver(e);
            return true;
        }
        if (c == "press" || c == "release") return Mouse(line, c == "press");
        if (c == "dump") {
            if (line.args.size() != 1) return Fail(line, "dump needs a file name");
            std::ofstream out(line.args[0], std::ios::binary);
            out << DumpToJson(DumpState(form_));
            out.close();
            if (!out) return Fail(line, "cannot write " + line.args[0]);
            form_.SoundsPlayed.clear();
            form_.SongsStarted.clear();
            return true;
        }
        if (c == "shot") {
            std::string error;
            if (line.args.size() != 1) return Fail(line, "shot needs a file name");
            if (!kit::WritePng(line.args[0], form_.dxdraw, &error)) return Fail(line, error);
            return true;
        }
        if (c == "expect") return Expect(line);
        if (c == "close") {
            form_.FormClose();
            return true;
        }
        return Fail(line, "unknown command '" + c + "'");
    }

    std::string script_path_;
    std::int32_t start_level_;
    kit::VirtualClock clock_;
    kit::HeadlessDisplay display_;
    TMainForm form_;
};

}  // namespace

int RunHeadless(const std::string& script_path, const std::string& program_dir, std::int32_t start_level) {
    std::ifstream in(script_path);
    if (!in) {
        std::fprintf(stderr, "brambulon: cannot read the script %s\n", script_path.c_str());
        return 1;
    }
    const std::vector<Line> lines = ParseScript(in);
    // Seeds before anything else set where the virtual clock starts, and so every seed taken from it.
    std::uint64_t seed = 1;
    std::size_t first = 0;
    while (first < lines.size() && lines[first].command == "seed") {
        const auto v = lines[first].args.size() == 1 ? ParseInt(lines[first].args[0]) : std::nullopt;
        if (!v || *v < 0) {
            std::fprintf(stderr, "%s:%d: seed needs a whole number\n", script_path.c_str(), lines[first].number);
            return 1;
        }
        seed = static_cast<std::uint64_t>(*v);
        ++first;
    }
    auto driver = std::make_unique<Driver>(script_path, program_dir, seed, start_level);
    return driver->Run(lines, first);
}

}  // namespace app
