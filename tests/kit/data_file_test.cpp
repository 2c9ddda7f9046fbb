/*
 * DataFilePath is checked against a temporary folder of real files, looked up regardless of letter
 * case.
 */
#include "kit/data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

TEST(DataFilePath, FindsFilesWithoutRegardToCaseAndKeepsTheAskedNameOtherwise) {
    namespace fs = std::filesystem;
    // The process id keeps simultaneous test runs from sharing a folder.
    const fs::path dir = fs::temp_directory_path() / ("brambulon-data-file-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "computer.dxg") << "x";
    std::ofstream(dir / "Brambulon.lev") << "x";
    const std::string folder = dir.string() + "/";
    EXPECT_EQ(kit::DataFilePath(folder, "computer.dxg"), folder + "computer.dxg");
    // A name that differs only in case resolves to the spelling on disk.
    EXPECT_EQ(kit::DataFilePath(folder, "Computer.DXG"), folder + "computer.dxg");
    EXPECT_EQ(kit::DataFilePath(folder, "brambulon.lev"), folder + "Brambulon.lev");
    // When nothing matches, and even when the folder is absent, the result is the folder plus the
    // name exactly as asked.
    EXPECT_EQ(kit::DataFilePath(folder, "missing.dxg"), folder + "missing.dxg");
    EXPECT_EQ(kit::DataFilePath(folder + "nowhere/", "a.dxg"), folder + "nowhere/a.dxg");
    fs::remove_all(dir);
}

}  // namespace
