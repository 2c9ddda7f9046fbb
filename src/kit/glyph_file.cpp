/*
 * Turns one canvas's rendered characters into a flat byte stream and reads one point size back out
 * of it. WriteGlyphFile walks each requested size and each character 32..255 in order, and
 * GlyphFileSize::Read walks that same layout field by field, so the two must change together. Read
 * steps over the pixels of every other size and keeps only the characters of the one asked for,
 * which Render then hands out by character code.
 */
#include "kit/glyph_file.h"

#include <string_view>

#include "kit/byte_writer.h"
#include "kit/field_reader.h"
#include "kit/text_canvas.h"

namespace kit {

namespace {

// "BRGLYPH1", the number of sizes, then per size its point size and characters 32..255, each as its advance,
// width, height and width x height coverage bytes, row by row.
constexpr std::string_view kMagic = "BRGLYPH1";
// That makes 224 characters per size, and the reader stores them in this order, so character c
// sits at index c - kFirst.
constexpr int kFirst = 32, kLast = 255;
constexpr int kMaxSide = 256;

}  // namespace

std::vector<std::uint8_t> WriteGlyphFile(TextCanvas& canvas, std::span<const int> sizes) {
    ByteWriter w;
    w.Chars(kMagic);
    w.U32(static_cast<std::uint32_t>(sizes.size()));
    for (int size : sizes) {
        w.U32(static_cast<std::uint32_t>(size));
        for (int c = kFirst; c <= kLast; ++c) {
            const Glyph& g = canvas.GlyphAt(size, static_cast<std::uint8_t>(c));
            w.I32(g.advance);
            w.U16(static_cast<std::uint16_t>(g.width));
            w.U16(static_cast<std::uint16_t>(g.height));
            w.Bytes(g.coverage);
        }
    }
    return w.Take();
}

std::unique_ptr<GlyphFileSize> GlyphFileSize::Read(std::span<const std::uint8_t> bytes, int point_size,
                                                   const std::string& name) {
    FieldReader r(bytes, [&](const ShortRead& s) {
        throw GlyphFileError(name + ": the file ends inside " + std::string(s.field) + " at byte " +
                             std::to_string(s.offset));
    });
    if (r.Chars(kMagic.size(), "the file's header") != kMagic) throw GlyphFileError(name + ": not a glyph file");
    const std::uint32_t count = r.U32("the number of sizes");
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t size = r.U32("a point size");
        auto file = std::make_unique<GlyphFileSize>();
        for (int c = kFirst; c <= kLast; ++c) {
            Glyph g;
            g.advance = r.I32("a character's advance");
            g.width = r.U16("a character's width");
            g.height = r.U16("a character's height");
            // Each side is bounded before the coverage is read, so a damaged width or height
            // cannot ask for more than 256 x 256 bytes; a 10 x 12 character, for example, reads
            // 120 bytes.
            if (g.width > kMaxSide || g.height > kMaxSide || g.advance < 0 || g.advance > kMaxSide)
                throw GlyphFileError(name + ": character " + std::to_string(c) + " is too large");
            const auto coverage = r.Bytes(static_cast<std::size_t>(g.width) * g.height, "a character's pixels");
            if (size == static_cast<std::uint32_t>(point_size)) {
                g.coverage.assign(coverage.begin(), coverage.end());
                file->glyphs_.push_back(std::move(g));
            }
        }
        // The first matching size wins; a later duplicate of it is never read.
        if (size == static_cast<std::uint32_t>(point_size)) return file;
    }
    return nullptr;
}

void GlyphFileSize::Render(std::uint8_t c, Glyph& glyph) {
    // A code below 32 leaves the caller's glyph as it was.
    if (c >= kFirst) glyph = glyphs_[c - kFirst];
}

}  // namespace kit
