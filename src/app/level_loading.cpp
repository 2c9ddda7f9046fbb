// Opening the level set at start-up and starting a level: the main window's glue over the level code.
#include "app/main_form.h"
#include "app/screens.h"
#include "kit/data_file.h"
#include "level/level_error.h"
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
}

void TMainForm::loadlevel(std::int32_t k) {
    // Should anything below fail, no screen routine runs until the caller has dealt with it.
    ScreenRoutine = EmptyRoutine;
    const std::string& file = Settings.LevelsFileName;
    level::ReadLevel(level::ReadLevelSetFile(LevelsFilePath, file), file, LevelSet, k, Level);
    level::CheckPlayerStart(Level, file, k);
    level::SwitchTileSet(patratele, LoadedTileSet, ProgramDir(), Level, file, k);
    level::PrepareCells(Level, patratele, file, k);
    // Everything random in the level follows from this seed; headless runs use a virtual clock.
    sim::BeginLevel(Rules, PlayerSprite, DXSpriteEngine, TileAnim, clock_.NowMs());
    Rewind.Begin();
}

}  // namespace app
