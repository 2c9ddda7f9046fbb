// brambulon-contact-sheet DATA_FOLDER OUTPUT.png: every picture of every picture archive in DATA_FOLDER on one
// labelled sheet, read back from the archives as the game reads them.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "assets/archive_reader.h"
#include "contact_sheet.h"
#include "kit/color.h"
#include "kit/png.h"
#include "paint.h"

namespace {

// The archive's item as a sheet picture; pixels that the game leaves out (the key, compared at 16 bits) are
// marked with our key colour so the sheet shows them as holes.
assetgen::Picture FromRecord(const assets::PictureRecord& record) {
    assetgen::Picture picture;
    picture.name = record.name;
    picture.width = record.picture.width;
    picture.height = record.picture.height;
    picture.pattern_width = record.pattern_width > 0 ? record.pattern_width : 0;
    picture.pattern_height = record.pattern_height > 0 ? record.pattern_height : 0;
    picture.transparent = record.transparent && record.transparent_color <= 0xFFFFFF;
    picture.rgb = record.picture.rgb;
    if (picture.transparent) {
        const kit::Pixel key = kit::Rgb565FromColorRef(record.transparent_color);
        for (std::uint32_t& rgb : picture.rgb) {
            if (kit::Rgb565(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                            static_cast<std::uint8_t>(rgb)) == key) {
                rgb = assetgen::kKeyRgb;
            }
        }
    }
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: brambulon-contact-sheet DATA_FOLDER OUTPUT.png\n");
        return 2;
    }
    try {
        namespace fs = std::filesystem;
        // The game's archive and the menus first, then the tile sets by name; the sound archive holds no pictures.
        std::vector<std::string> names = {"brambulon.dxg", "meniu.dxg"};
        std::vector<std::string> tile_sets;
        for (const fs::directory_entry& entry : fs::directory_iterator(argv[1])) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() == ".dxg" && name != "sounds.dxg" &&
                std::find(names.begin(), names.end(), name) == names.end()) {
                tile_sets.push_back(name);
            }
        }
        std::sort(tile_sets.begin(), tile_sets.end());
        names.insert(names.end(), tile_sets.begin(), tile_sets.end());

        std::vector<assetgen::SheetArchive> archives;
        for (const std::string& name : names) {
            const std::vector<std::uint8_t> bytes = assets::ReadWholeFile((fs::path(argv[1]) / name).string());
            const assets::PictureArchive archive = assets::ReadPictureArchive(bytes, name);
            assetgen::SheetArchive sheet_archive{name, {}, 0, {}};
            for (const assets::PictureRecord& record : archive.items) sheet_archive.pictures.push_back(FromRecord(record));
            archives.push_back(std::move(sheet_archive));
        }
        const assetgen::SheetImage sheet = assetgen::ComposeContactSheet(archives);
        assetgen::ReleaseFonts();
        std::string error;
        if (!kit::WritePngRgb24(argv[2], sheet.width, sheet.height, sheet.rgb, &error)) {
            std::fprintf(stderr, "brambulon-contact-sheet: %s\n", error.c_str());
            return 1;
        }
        std::printf("brambulon-contact-sheet: %s (%d x %d)\n", argv[2], sheet.width, sheet.height);
        std::fflush(stdout);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brambulon-contact-sheet: %s\n", e.what());
        return 1;
    }
}
