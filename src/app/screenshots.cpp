#include "app/screenshots.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "kit/png.h"

namespace app {

namespace {
constexpr int kMaxScreenshots = 9999;
}  // namespace

std::string SaveScreenshot(const std::string& folder, const kit::Surface& frame, std::string* error) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(folder) / kScreenshotFolder;
    std::error_code ec;
    fs::create_directory(dir, ec);
    if (ec || !fs::is_directory(dir, ec)) {
        *error = "cannot make the folder " + dir.string();
        return {};
    }
    // Names are numbered rather than dated so that a replayed session writes the same files; whatever already
    // holds a name (a link included) keeps it.
    for (int n = 1; n <= kMaxScreenshots; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "brambulon-%04d.png", n);
        const fs::path path = dir / name;
        if (fs::symlink_status(path, ec).type() != fs::file_type::not_found) continue;
        if (!kit::WritePng(path.string(), frame, error)) return {};
        return path.string();
    }
    *error = "the folder " + dir.string() + " holds " + std::to_string(kMaxScreenshots) + " screenshots already";
    return {};
}

}  // namespace app
