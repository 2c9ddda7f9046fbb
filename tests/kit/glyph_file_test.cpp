/*
 * Writes glyph files from the TextCanvas and reads them back. Every size written must return all
 * 256 character codes with the canvas's advance, width, height and coverage. A damaged file must
 * raise GlyphFileError naming the path it was read under.
 */
#include "kit/glyph_file.h"

#include <gtest/gtest.h>

#include "kit/text_canvas.h"

namespace {

// The browser draws and measures its text from this file: every character must come back as the desktop's
// font engine drew it, pixel for pixel, advance for advance.
TEST(GlyphFile, GivesBackEveryCharacterAsTheDesktopDrawsIt) {
    kit::TextCanvas canvas;
    std::string error;
    // The canvas can fail to load its font, so its error is shown before anything else runs.
    ASSERT_TRUE(canvas.Ok(&error)) << error;
    const auto bytes = kit::WriteGlyphFile(canvas, kit::kGlyphFileSizes);
    for (int size : kit::kGlyphFileSizes) {
        auto read = kit::GlyphFileSize::Read(bytes, size, "text.glyphs");
        ASSERT_TRUE(read) << size;
        for (int c = 0; c < 256; ++c) {
            kit::Glyph g;
            read->Render(static_cast<std::uint8_t>(c), g);
            const kit::Glyph& want = canvas.GlyphAt(size, static_cast<std::uint8_t>(c));
            EXPECT_EQ(g.advance, want.advance) << size << " " << c;
            EXPECT_EQ(g.width, want.width) << size << " " << c;
            EXPECT_EQ(g.height, want.height) << size << " " << c;
            EXPECT_EQ(g.coverage, want.coverage) << size << " " << c;
        }
    }
    // A size that was not among those written yields an empty result rather than an exception.
    EXPECT_FALSE(kit::GlyphFileSize::Read(bytes, 11, "text.glyphs"));
}

TEST(GlyphFile, RefusesADamagedFileNamingIt) {
    kit::TextCanvas canvas;
    ASSERT_TRUE(canvas.Ok());
    const int sizes[] = {10};
    const auto bytes = kit::WriteGlyphFile(canvas, sizes);
    // b is taken by value so that each case passes its own altered copy. Only a GlyphFileError
    // that carries the given path counts.
    auto expect_error = [](std::vector<std::uint8_t> b, const char* what) {
        try {
            kit::GlyphFileSize::Read(b, 10, "x/text.glyphs");
            ADD_FAILURE() << what << ": no error";
        } catch (const kit::GlyphFileError& e) {
            EXPECT_NE(std::string(e.what()).find("x/text.glyphs"), std::string::npos) << e.what();
        }
    };
    expect_error(std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1), "cut short");
    // Five bytes is too short for even the header.
    expect_error(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 5), "cut inside the header");
    auto wrong = bytes;
    wrong[0] = 'X';
    expect_error(wrong, "not a glyph file");
    auto huge = bytes;
    huge[16 + 4] = 0xFF;  // the first character's width
    // These bytes are set to 0xFF so that the stored width is larger than any font draws, which
    // the reader must refuse rather than size a buffer from.
    huge[16 + 5] = 0xFF;
    expect_error(huge, "a character larger than any font draws");
}

}  // namespace
