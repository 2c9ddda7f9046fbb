// The level runs and the records: each run is kept as a replay while it is played; when it ends it counts in the
// player's records, and a new best keeps its replay, to be written with the records at close.
#include <chrono>
#include <cstdio>
#include <ctime>

#include "app/main_form.h"
#include "app/screen_codes.h"
#include "state/configuration_file.h"
#include "state/players_file.h"
#include "sim/play_state.h"

namespace app {

namespace {

// A file name for the replay of a player's best on a level: readable, and told apart by a hash of the exact name
// where two names read the same once their unusual characters are left out.
std::string ReplayFileName(const std::string& level_set, std::int32_t level, const std::string& player) {
    std::string stem = level_set.substr(0, level_set.rfind('.'));
    std::string plain;
    for (const char c : player) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        plain += keep ? c : '_';
    }
    std::uint32_t hash = 2166136261u;
    for (const char c : player) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    char tail[32];
    std::snprintf(tail, sizeof tail, "-%03d-", static_cast<int>(level));
    char hex[16];
    std::snprintf(hex, sizeof hex, "-%08x", static_cast<unsigned>(hash));
    for (char& c : stem)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) c = '_';
    return stem + tail + plain.substr(0, 32) + hex + ".replay";
}

}  // namespace

std::string TMainForm::Today() const {
    using namespace std::chrono;
    sys_days day;
    if (headless_) {
        day = floor<days>(sys_time<milliseconds>(milliseconds(static_cast<std::int64_t>(clock_.NowMs()))));
    } else {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        day = sys_days(year(local.tm_year + 1900) / month(static_cast<unsigned>(local.tm_mon + 1)) /
                       static_cast<unsigned>(local.tm_mday));
    }
    const year_month_day ymd(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return text;
}

void TMainForm::BeginLevelRun(std::int32_t lag_ms) {
    EndLine = LevelEndLine{};
    RunStart start;
    // The level took its seed from the clock during this frame (a real clock may have moved on since, while the
    // level loaded); the replay's clock starts a frame before that reading, so its level start reads it again.
    start.seed = LevelSeedMs >= static_cast<std::uint64_t>(lag_ms) ? LevelSeedMs - static_cast<std::uint64_t>(lag_ms)
                                                                    : 0;
    start.level = Roster.CurrentLevel;
    start.player = Roster.CurrentPlayer;
    RunLevel = start.level;
    RunPlayer = start.player;
    start.level_hash = LoadedLevelHash;
    start.keyboard = &Keyboard;
    start.space_held = Input.SpaceHeld;
    start.ctrl_held = Input.CtrlHeld;
    const std::string configuration = state::FormatConfiguration(Settings);
    start.files.Configuration.assign(configuration.begin(), configuration.end());
    start.files.Players = state::FormatPlayers(Roster, Settings.Speed);
    LevelRun.Start(start);
}

void TMainForm::EndLevelRun(std::int32_t result) {
    if (!LevelRun.Recording()) return;
    const std::string& script = LevelRun.Finish();
    const bool won = result == sim::ResultMadeIt;
    const std::int32_t level = RunLevel;
    const std::int64_t time_ms = static_cast<std::int64_t>(Play.PlayTime);
    EndLine = LevelEndLine{};
    EndLine.shown = won;
    EndLine.time_ms = time_ms;
    EndLine.par_ms = level >= 1 && level <= level::kMaxLevels ? ParTimes[level] : 0;
    // A test-play of the editor's counts for nothing; its par is the set's, not the level's as it stands.
    if (TestPlaying(*this)) {
        EndLine.par_ms = 0;
        NoteTestRun(*this, script, result);
        return;
    }
    const std::int32_t p = RunPlayer;
    // A run with cheats counts for nothing; nor does one without a player's name to keep it under.
    if (Input.CheatMode || p < 1 || p > Roster.PlayerCount || Roster.PlayerName[p] == state::kNoName) return;
    const std::string& player = Roster.PlayerName[p];
    const bool rewound = RunRewound();
    const state::RunOutcome outcome =
        state::NoteRun(Records, player, Settings.LevelsFileName, level, {won, rewound, time_ms, Today()});
    EndLine.best_ms = outcome.best_ms;
    EndLine.new_record = outcome.new_record;
    if (!outcome.new_record || rewound) return;
    // The replay of a clean best goes with the records; a later best of the same level replaces it.
    const std::string name = ReplayFileName(Settings.LevelsFileName, level, player);
    Records.FindOrAdd(player, Settings.LevelsFileName, level, false).Replay = name;
    for (auto& pending : PendingReplays)
        if (pending.first == name) {
            pending.second = script;
            return;
        }
    PendingReplays.emplace_back(name, script);
}

void TMainForm::RestartLevel() {
    EndLevelRun(sim::ResultAborted);
    EndLine = LevelEndLine{};
    ResetFrontEnd();
    SwitchScreen(scrLevelStart);
}

}  // namespace app
