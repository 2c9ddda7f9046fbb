// Replays in the window: the records page's replay of a best run, or one named on the command line.
#include <cstdio>
#include <exception>

#include "app/main_form.h"
#include "app/replay_player.h"
#include "kit/file_error.h"
#include "kit/whole_file.h"
#include "state/records_file.h"

namespace app {

namespace {
// A replay of ten minutes of play is a few hundred KiB; this only bounds what a stray file can make us allocate.
constexpr std::size_t kMaxReplayBytes = std::size_t{64} << 20;
}  // namespace

bool TMainForm::StartReplay(const std::string& name, std::string_view text, std::string& error, bool& changed_level) {
    auto player = std::make_unique<ReplayPlayer>(ProgramDir(), SavesDir());
    if (!player->Open(name, text, error, changed_level)) return false;
    Replay = std::move(player);
    ResetFrontEnd();
    SwitchScreen(scrReplay);
    return true;
}

void TMainForm::StopReplay() {
    Replay.reset();
    ResetFrontEnd();
    SwitchScreen(ReplayReturn);
}

void TMainForm::PlayRecordReplay(std::int32_t k) {
    const std::int32_t p = Roster.CurrentPlayer;
    const state::LevelRecord* record =
        p >= 1 && p <= Roster.PlayerCount ? Records.Find(Roster.PlayerName[p], Settings.LevelsFileName, k, false)
                                          : nullptr;
    if (!record || record->Replay.empty()) {
        ShowMessage(kNoReplayMessage);
        return;
    }
    // A best of this session is not on the disk yet.
    std::string text;
    bool found = false;
    for (const auto& [file, script] : PendingReplays)
        if (file == record->Replay) {
            text = script;
            found = true;
        }
    if (!found) {
        try {
            const std::vector<std::uint8_t> bytes = kit::ReadWholeFile(
                SavesDir() + state::kReplaysFolderName + "/" + record->Replay, kMaxReplayBytes);
            text.assign(bytes.begin(), bytes.end());
        } catch (const kit::FileError& e) {
            std::fprintf(stderr, "brambulon: %s\n", e.what());
            ShowMessage(kNoReplayMessage);
            return;
        }
    }
    std::string error;
    bool changed = false;
    ReplayReturn = scrRecords;
    if (!StartReplay(record->Replay, text, error, changed)) {
        std::fprintf(stderr, "brambulon: %s\n", error.c_str());
        ShowMessage(changed ? kReplayChangedMessage : kNoReplayMessage);
    }
}

}  // namespace app
