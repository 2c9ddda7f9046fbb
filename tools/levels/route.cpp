/*
 * Turns a route written as words into input-script lines: key downs and ups around frame counts.
 * Words splits the text into numbered words and skips # comments. RouteToScript matches each word
 * to a walk, push, port pass, take, press, bomb or wait and feeds a Writer. The Writer tracks a
 * position starting at the centre of the start cell and counts walk and push frames with the
 * game's move-rate functions, so every count depends on Speed and LagMs.
 */
#include "levels/route.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include "level/level.h"
#include "sim/move_rates.h"

namespace levels {

namespace {

using level::kCellSize;

// No level is longer than this: a larger count is a slip of the pen.
constexpr long kMostMoves = level::kMaxSide;

struct Direction {
    const char* word;  // in push-WORD, take-WORD ...
    char letter;       // the walk's letter
    const char* key;   // the script's key name
    // One of dx and dy is always zero, so dx + dy is the sign along the moving axis.
    int dx, dy;
};

constexpr Direction kDirections[] = {
    {"right", 'R', "Right", 1, 0},
    {"left", 'L', "Left", -1, 0},
    {"up", 'U', "Up", 0, -1},
    {"down", 'D', "Down", 0, 1},
};

struct Word {
    std::string text;
    int number;  // 1-based place in the route, for messages
};

// A '#' glued to a word ends that word and starts a comment, so 'R5#x' yields 'R5'.
std::vector<Word> Words(std::string_view route) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < route.size()) {
        const char c = route[i];
        if (c == '#') {
            while (i < route.size() && route[i] != '\n') ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else {
            const std::size_t start = i;
            while (i < route.size() && !std::isspace(static_cast<unsigned char>(route[i])) && route[i] != '#') ++i;
            words.push_back({std::string(route.substr(start, i - start)), static_cast<int>(words.size()) + 1});
        }
    }
    return words;
}

// '+5', ' 5' and '5x' all fail. A negative value parses but is refused. Zero passes, so callers
// that need 1 or more check it themselves.
std::optional<long> Number(std::string_view text) {
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < 0 || value > 1000000) return std::nullopt;
    return value;
}

// A walk's word: its letter, alone or with a count of 1..kMostMoves glued to it ("R", "U12").
const Direction* WalkOf(std::string_view word) {
    for (const Direction& d : kDirections) {
        if (word.empty() || word[0] != d.letter) continue;
        if (word.size() == 1) return &d;
        const auto n = Number(word.substr(1));
        return n && *n >= 1 && *n <= kMostMoves ? &d : nullptr;
    }
    return nullptr;
}

// "push-left": the kind of move and its direction; no direction when the word is not of that form.
std::pair<std::string_view, const Direction*> KindAndDirection(std::string_view word) {
    // Splits at the first dash. 'push-sideways' or 'bomb' comes back whole with no direction.
    const std::size_t dash = word.find('-');
    if (dash == std::string_view::npos) return {word, nullptr};
    for (const Direction& d : kDirections)
        if (word.substr(dash + 1) == d.word) return {word.substr(0, dash), &d};
    return {word, nullptr};
}

// Counts the frames the game's move step takes to carry a coordinate from `from` to `target`.
std::int32_t FramesToCarry(double from, double target, double step) {
    double at = from;
    std::int32_t frames = 1;
    while (!sim::Advance(at, target, step)) ++frames;
    return frames;
}

class Writer {
public:
    explicit Writer(const RouteSettings& s)
        : s_(s), x_(s.StartCol * kCellSize + kCellSize / 2), y_(s.StartRow * kCellSize + kCellSize / 2) {}

    void Comment(const std::string& text) { out_ += "# " + text + "\n"; }

    // Keys held together for `frames`, then let go in the opposite order.
    void Hold(const std::vector<std::string>& keys, std::int32_t frames) {
        for (const std::string& k : keys) out_ += "down " + k + "\n";
        Frames(frames);
        for (auto k = keys.rbegin(); k != keys.rend(); ++k) out_ += "up " + *k + "\n";
    }
    // Lag adds the frame length after the count only when it is not 20, e.g. 'frames 4 25'.
    void Frames(std::int32_t frames) { out_ += frames == 1 ? "frame" + Lag() + "\n" : "frames " + std::to_string(frames) + Lag() + "\n"; }

    // A key held across cells starts the next step in the frame after one ends, so steps add up.
    void Walk(const Direction& d, int steps, int cells_per_step, bool push) {
        std::int32_t frames = 0;
        for (int k = 0; k < steps; ++k) {
            // This is a reference to x_ or y_, so each step's frames are counted from where the
            // previous step ended.
            double& along = d.dx != 0 ? x_ : y_;
            const int sign = d.dx + d.dy;
            frames += push ? PushFrames(s_, along, sign, d.dx != 0) : WalkFrames(s_, along, cells_per_step, sign);
            along += sign * cells_per_step * kCellSize;
        }
        Hold({d.key}, frames);
    }

    std::string Lag() const { return s_.LagMs == 20 ? "" : " " + std::to_string(s_.LagMs); }
    std::string Take() { return std::move(out_); }

private:
    // A reference: the settings must outlive the Writer, as they do in RouteToScript.
    const RouteSettings& s_;
    double x_, y_;
    std::string out_;
};

}  // namespace

std::int32_t WalkFrames(const RouteSettings& s, double from, int cells, int sign) {
    return FramesToCarry(from, from + sign * cells * kCellSize, sign * sim::WalkStep(s.Speed, s.LagMs));
}

std::int32_t PushFrames(const RouteSettings& s, double from, int sign, bool horizontal) {
    // Only a horizontal push to the left uses PushLeftStep. A push always covers one cell.
    const double step = horizontal && sign < 0 ? sim::PushLeftStep(s.Speed, s.LagMs) : sim::PushStep(s.Speed, s.LagMs);
    return FramesToCarry(from, from + sign * kCellSize, sign * step);
}

std::int32_t TakeFrames(const RouteSettings& s) {
    double phase = 0;
    std::int32_t frames = 1;
    while ((phase += sim::SnapStep(s.Speed, s.LagMs)) <= sim::kSnapEndPhase) ++frames;
    return frames;
}

std::string RouteToScript(std::string_view route, const RouteSettings& settings) {
    const std::vector<Word> words = Words(route);
    Writer w(settings);
    auto fail = [](const Word& word, const std::string& what) -> RouteError {
        return RouteError("route: word " + std::to_string(word.number) + " '" + word.text + "': " + what);
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word& word = words[i];
        const std::string& t = word.text;
        // A count or an amount may follow as a word of its own.
        auto count = [&]() -> long {
            if (i + 1 < words.size()) {
                if (const auto n = Number(words[i + 1].text)) {
                    ++i;
                    if (*n == 0 || *n > kMostMoves)
                        throw fail(words[i], "a count of " + std::to_string(*n) + " (1.." +
                                                 std::to_string(kMostMoves) + ")");
                    return *n;
                }
            }
            return 1;
        };
        const Direction* walk = WalkOf(t);
        const auto [kind, d] = KindAndDirection(t);
        if (walk) {
            // WalkOf already checked a glued count. 'R 5' and 'R5' both walk five, but in 'R5 3'
            // the 3 fails as a move.
            const long n = t.size() > 1 ? *Number(std::string_view(t).substr(1)) : count();
            w.Comment(std::string(walk->word) + " " + std::to_string(n));
            w.Walk(*walk, static_cast<int>(n), 1, false);
        } else if (d && (kind == "push" || kind == "port")) {
            const long n = count();
            w.Comment(t + (n > 1 ? " " + std::to_string(n) : ""));
            // A port pass moves two cells per step with walk timing.
            w.Walk(*d, static_cast<int>(n), kind == "port" ? 2 : 1, kind == "push");
        } else if (d && kind == "take") {
            w.Comment(t);
            // Releases happen in reverse order, so the direction is let go before Space.
            w.Hold({"Space", d->key}, TakeFrames(settings));
        } else if (d && kind == "press") {
            w.Comment(t);
            w.Hold({d->key}, 1);
        } else if (t == "bomb") {
            w.Comment(t);
            w.Hold({"Left Ctrl"}, 1);
        } else if (t == "wait") {
            if (i + 1 >= words.size()) throw fail(word, "wait needs an amount: MS, or Nf for frames");
            const Word& amount = words[++i];
            // A trailing 'f' counts frames. Milliseconds round up to whole frames, e.g. 'wait 50'
            // at 20 ms per frame gives (50 + 19) / 20 = 3.
            const bool in_frames = !amount.text.empty() && amount.text.back() == 'f';
            const std::string_view digits =
                std::string_view(amount.text).substr(0, amount.text.size() - (in_frames ? 1 : 0));
            const auto n = Number(digits);
            if (!n || *n == 0) throw fail(amount, "not a number of milliseconds, or of frames with 'f'");
            const long frames = in_frames ? *n : (*n + settings.LagMs - 1) / settings.LagMs;
            w.Comment("wait " + amount.text);
            w.Frames(static_cast<std::int32_t>(frames));
        } else {
            throw fail(word, "not a move: R5 L U2 D, push-left 2, port-up, take-right, press-down, bomb, wait MS, "
                             "wait Nf");
        }
    }
    return w.Take();
}

}  // namespace levels
