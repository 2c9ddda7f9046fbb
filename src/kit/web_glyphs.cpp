// The browser's text: the characters the desktop's FreeType rendered at build time (kit/glyph_file.h).
#include <exception>

#include "kit/glyph_file.h"
#include "kit/program_folder.h"
#include "kit/whole_file.h"

namespace kit {

std::string DefaultFontPath(std::string*) { return ProgramFolder() + kGlyphFileName; }

std::unique_ptr<GlyphSource> OpenGlyphSource(const std::string& path, int point_size, std::string* error) {
    try {
        auto size = GlyphFileSize::Read(ReadWholeFile(path, 16 << 20), point_size, path);
        if (!size && error) *error = path + ": no characters of size " + std::to_string(point_size);
        return size;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}

}  // namespace kit
