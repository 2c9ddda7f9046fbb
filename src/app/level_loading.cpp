// Opening the level set at start-up and starting a level: the main window's glue over the level code.
#include <cstdio>

#include "app/main_form.h"
#include "app/screens.h"
#include "kit/data_file.h"
#include "level/level_error.h"
#include "level/level_hash.h"
#include "level/par_times.h"
#include "level/level_set_reader.h"
#include "level/level_start.h"
#include "sim/level_begin.h"

namespace app {

void TMainForm::OpenLevelSet() {
    const std::string& file = Settings.LevelsFileName;
    if (!level::IsPlainFileName(file))
        throw level::LevelError(file, 0, "is not a plain file name in the program's folder");
    LevelsFilePath = kit::DataFilePath(ProgramDir(), file);
    level::ReadLevelIndex(level::ReadLevelSetFile(LevelsFilePath, file), file, LevelSet, LevelName);
    // The par times are a help, not a need: a par file that cannot be read is reported and the set has no par.
    ParTimes.Fill(0);
    try {
        ParTimes = level::ReadParFile(ProgramDir(), file);
    } catch (const level::LevelError& e) {
        std::fprintf(stderr, "brambulon: %s\n", e.what());
    }
}

std::uint64_t TMainForm::LevelHashOf(std::int32_t k) const {
    const std::string& file = Settings.LevelsFileName;
    return level::LevelHash(level::ParseLevelRecord(level::ReadLevelSetFile(LevelsFilePath, file), file, LevelSet, k));
}

void TMainForm::loadlevel(std::int32_t k) {
    // Should anything below fail, no screen routine runs until the caller has dealt with it.
    ScreenRoutine = EmptyRoutine;
    const std::string& file = Settings.LevelsFileName;
    loadlevel(level::ParseLevelRecord(level::ReadLevelSetFile(LevelsFilePath, file), file, LevelSet, k), file, k);
}

void TMainForm::loadlevel(const level::LevelRecord& record, const std::string& file, std::int32_t k) {
    ScreenRoutine = EmptyRoutine;
    level::ReadLevel(record, Level);
    LoadedLevelHash = level::LevelHash(record);
    level::CheckPlayerStart(Level, file, k);
    level::SwitchTileSet(patratele, LoadedTileSet, ProgramDir(), Level, file, k);
    level::PrepareCells(Level, patratele, file, k);
    // Everything random in the level follows from this seed; headless runs use a virtual clock.
    LevelSeedMs = clock_.NowMs();
    sim::BeginLevel(Rules, PlayerSprite, DXSpriteEngine, TileAnim, LevelSeedMs);
    Rewind.Begin();
}

}  // namespace app
