// brambulon-glyphs OUT: writes the glyph file that the browser build draws its text with.
#include <cstdio>
#include <exception>
#include <string>

#include "kit/atomic_file.h"
#include "kit/glyph_file.h"
#include "kit/text_canvas.h"

// The canvas reports its own setup failure through Ok before any glyph is drawn. Status 1 marks a
// runtime failure and 2 marks bad usage.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: brambulon-glyphs OUT\n", stderr);
        return 2;
    }
    kit::TextCanvas canvas;
    std::string error;
    if (!canvas.Ok(&error)) {
        std::fprintf(stderr, "brambulon-glyphs: %s\n", error.c_str());
        return 1;
    }
    try {
        // The whole glyph file is built before the write call starts, so an exception from either
        // step ends in the catch below.
        kit::WriteFileAtomically(argv[1], kit::WriteGlyphFile(canvas, kit::kGlyphFileSizes));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brambulon-glyphs: %s\n", e.what());
        return 1;
    }
    return 0;
}
