#include "kit/data_file.h"

#include <filesystem>
#include <system_error>

namespace kit {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::string DataFilePath(const std::string& folder, const std::string& name) {
    namespace fs = std::filesystem;
    const std::string exact = folder + name;
    std::error_code ec;
    if (name.empty() || fs::exists(exact, ec)) return exact;
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (SameIgnoringCase(entry, name)) return folder + entry;
    }
    return exact;
}

}  // namespace kit
