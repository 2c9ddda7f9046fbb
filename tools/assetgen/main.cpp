// brambulon-assetgen FOLDER: draws, synthesises and writes every picture archive, the sound archive, the songs,
// the default configuration and the desktop icon into FOLDER (the program's own folder).
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "generate.h"
#include "paint.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: brambulon-assetgen FOLDER\n");
        return 2;
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        const assetgen::GameData data = assetgen::MakeGameData();
        std::string error;
        const bool written = assetgen::WriteGameData(data, argv[1], &error);
        assetgen::ReleaseFonts();
        if (!written) {
            std::fprintf(stderr, "brambulon-assetgen: %s\n", error.c_str());
            return 1;
        }
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        std::printf("brambulon-assetgen: data written to %s in %lld ms\n", argv[1], static_cast<long long>(ms));
        std::fflush(stdout);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brambulon-assetgen: %s\n", e.what());
        return 1;
    }
}
