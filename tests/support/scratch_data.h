// A data folder of a test's own, so that files the program writes when it closes never touch the build's data:
// the large built files are linked (a save renames over its own name, never into a link's target), the
// configuration is copied.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace testing_support {

class ScratchData {
public:
    explicit ScratchData(const std::string& tag) {
        namespace fs = std::filesystem;
        static int serial = 0;
        dir_ = fs::temp_directory_path() /
               ("brambulon-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const auto& entry : fs::directory_iterator(BRAMBULON_BIN_DIR)) {
            const std::string ext = entry.path().extension().string();
            if (ext == ".cfg") fs::copy_file(entry.path(), dir_ / entry.path().filename());
            else if (ext == ".dxg" || ext == ".lev" || ext == ".par" || ext == ".wav")
                fs::create_symlink(entry.path(), dir_ / entry.path().filename());
        }
    }
    ~ScratchData() { std::filesystem::remove_all(dir_); }
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;

    // The folder, ending with a separator, as the program takes it.
    std::string Folder() const { return dir_.string() + "/"; }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    bool Has(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

    std::string Read(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Replaces a file (or the link that stood for it) with the given bytes.
    void Write(const std::string& name, const std::string& bytes) const {
        std::filesystem::remove(dir_ / name);
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    void Remove(const std::string& name) const { std::filesystem::remove(dir_ / name); }

private:
    std::filesystem::path dir_;
};

}  // namespace testing_support
