// The soak: the whole game, headless, playing random input for a given number of frames across every level of
// the standard set. Each level is started as the player screen starts it and played until it ends, or given up
// with Escape after a few thousand frames of play; then the next level follows, round and round the set. The
// input is a random walk over the game's keys (directions held for a while, Space and Ctrl, the typed commands,
// pause, rewind, help, the character request, full screen, the mouse, now and then the cheat that hands out bombs), and
// frame times are random too, with a rare long one.
//
// After every frame of play it checks what must always hold: the player and every enemy on playable cells and
// every list within its room. In the checked build (`make test`'s) the level object itself stops the program
// at any touch of a cell outside the level's frame, and the sanitizers at any memory or undefined-behaviour
// fault. Exit status 0, or 1 with the first broken rule, the frame and the seed.
//
// Usage: brambulon-soak [--frames N] [--seed S] [--visit-frames V] [--data DIR]
//   N frames in all (default 1,000,000); a level is given up after V frames of play (default 3000); DIR holds
//   the built data (default: the program's folder), and the soak plays in a scratch copy of it.
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_form.h"
#include "kit/clock.h"
#include "kit/display.h"
#include "kit/keys.h"
#include "kit/program_folder.h"

namespace {

namespace fs = std::filesystem;
using kit::WindowEvent;
namespace keys = kit::keys;

// The screens a game may visit and come back from (help, character) are left as a player leaves them, with
// Escape every so many frames; one that still holds the game after kMostFramesAside frames has lost it.
constexpr long long kEscapeAsideEvery = 50;
constexpr long long kMostFramesAside = 1000;
// A level that ends within its first frames this many times in a row means the game cannot be played any more.
constexpr int kMostShortVisits = 50;

struct Options {
    long long frames = 1000000;
    long long visit_frames = 3000;  // a level still going after this many frames of play is given up
    std::uint32_t seed = 1;
    std::string data;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view arg = argv[i];
        char* end = nullptr;
        if (arg == "--frames") o.frames = std::strtoll(argv[i + 1], &end, 10);
        else if (arg == "--visit-frames") o.visit_frames = std::strtoll(argv[i + 1], &end, 10);
        else if (arg == "--seed") o.seed = static_cast<std::uint32_t>(std::strtoul(argv[i + 1], &end, 10));
        else if (arg == "--data") o.data = argv[i + 1];
        else return false;
        if (end && *end != '\0') return false;
    }
    return argc % 2 == 1 && o.frames >= 0 && o.visit_frames >= 1;
}

// The built data, linked (the large files) or copied (the configuration), so that the files written at the
// close never touch the build's own.
class ScratchFolder {
public:
    explicit ScratchFolder(const fs::path& data) {
        dir_ = fs::temp_directory_path() / ("brambulon-soak-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const auto& entry : fs::directory_iterator(data)) {
            const std::string ext = entry.path().extension().string();
            if (ext == ".cfg") fs::copy_file(entry.path(), dir_ / entry.path().filename());
            else if (ext == ".dxg" || ext == ".lev" || ext == ".wav" || ext == ".ogg")
                fs::create_symlink(fs::absolute(entry.path()), dir_ / entry.path().filename());
        }
    }
    ~ScratchFolder() { fs::remove_all(dir_); }
    std::string Folder() const { return dir_.string() + "/"; }

private:
    fs::path dir_;
};

class Soak {
public:
    Soak(const std::string& folder, std::uint32_t seed, long long visit_frames)
        : rng_(seed), seed_(seed), visit_limit_(visit_frames),
          form_(std::make_unique<app::TMainForm>(display_, clock_, folder, true)) {}

    int Run(long long frames) {
        form_->FormCreate();
        if (form_->CreateFailed()) return Fail("the game did not start");
        form_->ShowWindow();
        const std::int32_t levels = form_->LevelSet.Count;
        if (levels < 1) return Fail("the level set holds no level");
        visits_.assign(static_cast<std::size_t>(levels) + 1, 0);
        const auto start = std::chrono::steady_clock::now();
        for (frame_ = 0; frame_ < frames; ++frame_) {
            if (form_->Closed()) return Fail("the game closed");
            if (!InPlay()) {
                short_visits_ = visit_frames_ < 3 && starts_ > 0 ? short_visits_ + 1 : 0;
                if (short_visits_ > kMostShortVisits) return Fail("every level ends within its first frames");
                StartNextLevel(levels);
            }
            RandomInput();
            const std::int32_t lag = RandomLag();
            clock_.Advance(static_cast<std::uint64_t>(lag));
            form_->Idle();
            // What a headless run records for its dumps; nobody dumps here.
            form_->SoundsPlayed.clear();
            form_->SongsStarted.clear();
            const auto screen = form_->CurrentScreen;
            const bool aside = screen == app::scrInfoPages || screen == app::scrCharacterSelect;
            aside_frames_ = aside ? aside_frames_ + 1 : 0;
            if (aside_frames_ > kMostFramesAside)
                return Fail("the help or character screen opened from a game keeps it");
            if (aside && aside_frames_ % kEscapeAsideEvery == 0) Key(keys::kEscape);
            if ((frame_ + 1) % 100000 == 0)
                std::fprintf(stderr, "soak: %lld frames, %lld level starts\n", frame_ + 1, starts_);
            if (form_->CurrentScreen != app::scrGame) continue;
            if (!Check()) return 1;
            if (++visit_frames_ == visit_limit_) Key(keys::kEscape);
        }
        form_->FormClose();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("soak: %lld frames in %.1f s (%.0f frames/s), seed %u, %lld level starts:", frames, seconds,
                    static_cast<double>(frames) / seconds, seed_, starts_);
        for (std::size_t k = 1; k < visits_.size(); ++k) std::printf(" %zu:%lld", k, visits_[k]);
        std::printf("; %lld won, %lld lost, %lld aborted\n", outcomes_[1], outcomes_[2], outcomes_[3]);
        return 0;
    }

private:
    // The screens of a level and those it visits and comes back from.
    bool InPlay() const {
        const auto s = form_->CurrentScreen;
        return s == app::scrGame || s == app::scrLevelEnd || s == app::scrLevelStart || s == app::scrInfoPages ||
               s == app::scrCharacterSelect;
    }

    void StartNextLevel(std::int32_t levels) {
        if (form_->Play.LevelResult >= 1 && form_->Play.LevelResult <= 3 && starts_ > 0)
            ++outcomes_[static_cast<std::size_t>(form_->Play.LevelResult)];
        next_level_ = next_level_ % levels + 1;
        ++visits_[static_cast<std::size_t>(next_level_)];
        ++starts_;
        visit_frames_ = 0;
        aside_frames_ = 0;
        form_->Roster.CurrentLevel = next_level_;
        form_->SwitchScreen(app::scrLevelStart);
        // Now and then a visit in cheat mode, where "b" hands out bombs and "d" makes the player invincible.
        if (Chance(4)) Type("lunarboxes");
    }

    bool Chance(std::uint32_t one_in) { return rng_() % one_in == 0; }

    std::int32_t RandomLag() {
        if (Chance(1000)) return 200 + static_cast<std::int32_t>(rng_() % 4800);
        if (Chance(3)) return 1 + static_cast<std::int32_t>(rng_() % 60);
        return 20;
    }

    void Send(WindowEvent e) { form_->HandleEvent(e); }

    void KeyEvent(kit::Key key, bool down) {
        if (down) held_.Press(key);
        else held_.Release(key);
        WindowEvent e;
        e.type = down ? WindowEvent::Type::kKeyDown : WindowEvent::Type::kKeyUp;
        e.key = key;
        e.mods = kit::Modifiers{held_.IsDown(keys::kLAlt), held_.IsDown(keys::kLCtrl), false};
        Send(e);
    }

    // A press and release, with the typed character that follows the keys that type one.
    void Key(kit::Key key) {
        KeyEvent(key, true);
        if ((key == keys::kEscape || key == keys::kReturn) && !held_.IsDown(keys::kLAlt))
            TypeChar(static_cast<char>(key));
        KeyEvent(key, false);
    }

    void TypeChar(char c) {
        WindowEvent e;
        e.type = WindowEvent::Type::kTextChar;
        e.character = static_cast<std::uint8_t>(c);
        Send(e);
    }

    void Type(std::string_view text) {
        for (const char c : text) TypeChar(c);
    }

    void Toggle(kit::Key key) { KeyEvent(key, !held_.IsDown(key)); }

    void RandomInput() {
        static constexpr std::array<kit::Key, 4> kArrows = {keys::kUp, keys::kDown, keys::kLeft, keys::kRight};
        // The direction held changes now and then: a random walk, mostly along one way at a time.
        if (Chance(8)) {
            if (direction_ != keys::kUnknown) KeyEvent(direction_, false);
            direction_ = Chance(5) ? keys::kUnknown : kArrows[rng_() % kArrows.size()];
            if (direction_ != keys::kUnknown) KeyEvent(direction_, true);
        }
        if (Chance(40)) Toggle(keys::kSpace);
        if (Chance(60)) Toggle(keys::kLCtrl);
        if (Chance(150)) {
            static constexpr std::string_view kTyped = "pbdbdtrc+-=_ms;.k";
            TypeChar(kTyped[rng_() % kTyped.size()]);
        }
        // A pause ends soon, so that the frames are mostly spent playing; so does a rewind.
        if (form_->Play.Paused && Chance(30)) TypeChar('p');
        if (Chance(400) || (held_.IsDown(keys::kBackspace) && Chance(30))) Toggle(keys::kBackspace);
        if (Chance(2500)) Key(keys::kF1);
        if (Chance(4000)) Key(keys::kEscape);
        if (Chance(5000)) {
            KeyEvent(keys::kLAlt, true);
            Key(keys::kReturn);
            KeyEvent(keys::kLAlt, false);
        }
        if (Chance(500)) {
            WindowEvent e;
            e.type = WindowEvent::Type::kMouseMove;
            e.x = static_cast<int>(rng_() % kit::kScreenWidth);
            e.y = static_cast<int>(rng_() % kit::kScreenHeight);
            Send(e);
            e.type = Chance(2) ? WindowEvent::Type::kMouseDown : WindowEvent::Type::kMouseUp;
            Send(e);
        }
    }

    // What must hold after every frame of play.
    bool Check() {
        const level::tlevel& lv = form_->Level;
        const sim::PlayState& p = form_->Play;
        const auto playable = [&lv](std::int32_t row, std::int32_t col) {
            return row >= 1 && row <= lv.Height && col >= 1 && col <= lv.Width;
        };
        if (!playable(p.MurphyIntY / level::kCellSize, p.MurphyIntX / level::kCellSize))
            return Fail("the player stands at (" + std::to_string(p.MurphyIntX) + ", " + std::to_string(p.MurphyIntY) +
                        "), outside the playable cells");
        if (p.MovingCount < 0 || p.MovingCount > sim::kMaxMovingObjects || p.ExplosionCount < 0 ||
            p.ExplosionCount > sim::kMaxExplosions || p.BombCount < 0 || p.BombCount > sim::kMaxBombs ||
            lv.EnemyCount < 0 || lv.EnemyCount > level::kMaxEnemies)
            return Fail("a list holds more than its room");
        for (std::int32_t k = 1; k <= lv.EnemyCount; ++k)
            if (!playable(lv.Enemies[k].Row, lv.Enemies[k].Col))
                return Fail("enemy " + std::to_string(k) + " stands on row " + std::to_string(lv.Enemies[k].Row) +
                            ", column " + std::to_string(lv.Enemies[k].Col) + ", outside the playable cells");
        return true;
    }

    int Fail(const std::string& what) {
        std::fprintf(stderr, "soak: frame %lld, level %d, seed %u: %s\n", frame_, form_->Roster.CurrentLevel, seed_,
                     what.c_str());
        return 1;
    }

    std::mt19937 rng_;
    std::uint32_t seed_;
    long long visit_limit_;
    kit::VirtualClock clock_{1000};
    kit::HeadlessDisplay display_;
    std::unique_ptr<app::TMainForm> form_;
    kit::KeyboardState held_;
    kit::Key direction_ = keys::kUnknown;
    long long frame_ = 0;
    long long visit_frames_ = 0;
    long long aside_frames_ = 0;
    int short_visits_ = 0;
    long long starts_ = 0;
    std::int32_t next_level_ = 0;
    std::vector<long long> visits_;
    std::array<long long, 4> outcomes_{};
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs("usage: brambulon-soak [--frames N] [--seed S] [--visit-frames V] [--data DIR]\n", stderr);
        return 2;
    }
    const std::string data = options.data.empty() ? kit::ProgramFolder() : options.data;
    const ScratchFolder scratch(data);
    return Soak(scratch.Folder(), options.seed, options.visit_frames).Run(options.frames);
}
