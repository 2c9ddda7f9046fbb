// brambulon-level-sheet LEVELSET DATA_FOLDER OUTPUT.png: every level of a level-set file as it starts, drawn whole
// by the game's play-field renderer with the tile sets and player pictures of DATA_FOLDER, scaled down on one sheet
// labelled with each level's number, name and size, to look at a set as a whole.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/asset_names.h"
#include "assets/picture_list.h"
#include "contact_sheet.h"
#include "kit/color.h"
#include "kit/data_file.h"
#include "kit/png.h"
#include "level/level.h"
#include "level/level_set.h"
#include "level/level_set_reader.h"
#include "level/level_start.h"
#include "paint.h"
#include "render/play_field.h"

namespace {

assetgen::Picture FromSurface(const kit::Surface& s, std::string name) {
    assetgen::Picture picture;
    picture.name = std::move(name);
    picture.width = s.Width();
    picture.height = s.Height();
    picture.rgb.reserve(s.Pixels().size());
    for (kit::Pixel p : s.Pixels())
        picture.rgb.push_back(std::uint32_t{kit::RedOf(p)} << 16 | std::uint32_t{kit::GreenOf(p)} << 8 | kit::BlueOf(p));
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: brambulon-level-sheet LEVELSET DATA_FOLDER OUTPUT.png\n");
        return 2;
    }
    try {
        namespace fs = std::filesystem;
        const std::string set_path = argv[1];
        // The folder as the game holds its own: ending with a separator.
        std::string data_dir = argv[2];
        if (data_dir.empty() || data_dir.back() != '/') data_dir += '/';
        const std::string set_name = fs::path(set_path).filename().string();
        const std::vector<std::uint8_t> bytes = level::ReadLevelSetFile(set_path, set_name);
        auto index = std::make_unique<level::Tlevels>();
        auto names = std::make_unique<level::LevelNames>();
        level::ReadLevelIndex(bytes, set_name, *index, *names);

        assets::PictureList perslist, patratele;
        // Drawable from the first load on, as once the game's drawing surface is up.
        perslist.Prepare();
        patratele.Prepare();
        perslist.LoadFromFile(kit::DataFilePath(data_dir, std::string(assets::kGameArchive)));
        const std::int32_t player = perslist.FindIndex("eddie");  // the default character's standing picture
        std::string loaded_tiles;
        auto lv = std::make_unique<level::tlevel>();

        assetgen::SheetArchive sheet;
        sheet.name = index->Title.empty() ? set_name : index->Title;
        sheet.first_number = 1;
        for (std::int32_t k = 1; k <= index->Count; ++k) {
            // The steps of level start that shape what is seen; every animated cell shows its first frame.
            level::ReadLevel(bytes, set_name, *index, k, *lv);
            level::SwitchTileSet(patratele, loaded_tiles, data_dir, *lv, set_name, k);
            level::PrepareCells(*lv, patratele, set_name, k);
            const bool start_ok = level::StartInPlayableCells(lv->StartX, lv->StartY, lv->Width, lv->Height);
            sheet.pictures.push_back(FromSurface(render::DrawWholeLevel(*lv, patratele, perslist, start_ok ? player : -1),
                                                 lv->Title));
            sheet.notes.push_back(std::to_string(lv->Width) + " x " + std::to_string(lv->Height) + ", " +
                                  lv->TileSetName);
        }
        const assetgen::SheetImage image = assetgen::ComposeContactSheet({sheet});
        assetgen::ReleaseFonts();
        std::string error;
        if (!kit::WritePngRgb24(argv[3], image.width, image.height, image.rgb, &error)) {
            std::fprintf(stderr, "brambulon-level-sheet: %s\n", error.c_str());
            return 1;
        }
        std::printf("brambulon-level-sheet: %s: %d levels (%d x %d)\n", argv[3], index->Count, image.width, image.height);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brambulon-level-sheet: %s\n", e.what());
        return 1;
    }
}
