/*
 * Resolves a data file's name inside a folder, falling back to a case-insensitive search of the
 * folder's entries.
 */
#include "kit/data_file.h"

#include <filesystem>
#include <system_error>

#include "kit/text_compare.h"

namespace kit {

std::string DataFilePath(const std::string& folder, const std::string& name) {
    namespace fs = std::filesystem;
    const std::string exact = folder + name;
    std::error_code ec;
    if (name.empty() || fs::exists(exact, ec)) return exact;
    // A folder that cannot be listed, or an error partway through the listing, ends the search,
    // and the exact path is returned.
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (SameTextIgnoringCase(entry, name)) return folder + entry;
    }
    return exact;
}

}  // namespace kit
