/*
 * Builds archive files from picture and sound entries, in the same layout the reader parses, and
 * also builds the 24-bit DIB and 16-bit PCM WAVE payloads that go into them. WriteArchive writes
 * the resource header and the root object and calls a per-item writer for each entry. Lengths that
 * are known only after the body is written are set to 0 first and patched in afterwards: each
 * binary value's length and the header's stream size.
 */
#include "assets/archive_writer.h"

#include <limits>
#include <stdexcept>

#include "assets/color_names.h"
#include "assets/object_stream.h"
#include "kit/byte_writer.h"

namespace assets {
namespace {

constexpr std::uint16_t kResourceFlags = 0x1030;  // moveable, pure, discardable: what resource compilers write
constexpr std::uint32_t kDibHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dpi

// The object stream's value writers. Integers take the smallest tag that holds them.
class ObjectStreamWriter {
public:
    explicit ObjectStreamWriter(kit::ByteWriter& out) : out_(out) {}

    void Tag(ValueTag t) { out_.U8(static_cast<std::uint8_t>(t)); }
    void ShortString(std::string_view s) {
        if (s.size() > 255) throw std::invalid_argument("archive writer: name longer than 255 characters");
        out_.U8(static_cast<std::uint8_t>(s.size()));
        out_.Chars(s);
    }
    void PropertyName(std::string_view name) { ShortString(name); }
    // Example: 100 is written as an Int8 tag plus one byte, 300 as Int16, 70000 as Int32; -5 also
    // fits Int8 and is stored as its two's-complement byte.
    void Integer(std::int32_t v) {
        if (v >= std::numeric_limits<std::int8_t>::min() && v <= std::numeric_limits<std::int8_t>::max()) {
            Tag(ValueTag::kInt8);
            out_.U8(static_cast<std::uint8_t>(v));
        } else if (v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max()) {
            Tag(ValueTag::kInt16);
            out_.U16(static_cast<std::uint16_t>(v));
        } else {
            Tag(ValueTag::kInt32);
            out_.I32(v);
        }
    }
    void Boolean(bool v) { Tag(v ? ValueTag::kTrue : ValueTag::kFalse); }
    // Strings longer than 255 characters switch to the long-string tag with a 32-bit length, so
    // only names and class names (via ShortString) are capped at 255.
    void String(std::string_view s) {
        if (s.size() <= 255) {
            Tag(ValueTag::kString);
            ShortString(s);
        } else {
            Tag(ValueTag::kLongString);
            out_.U32(static_cast<std::uint32_t>(s.size()));
            out_.Chars(s);
        }
    }
    void Ident(std::string_view s) {
        Tag(ValueTag::kIdent);
        ShortString(s);
    }
    // A binary value whose bytes are produced by `body`; its length is filled in afterwards.
    template <typename Body>
    void Binary(Body&& body) {
        Tag(ValueTag::kBinary);
        // Example: with length_at 100, the placeholder ends at 104; a 10-byte body ends at 114,
        // and 114-100-4 patches in 10.
        const std::size_t length_at = out_.Size();
        out_.U32(0);
        body(out_);
        out_.PatchU32(length_at, static_cast<std::uint32_t>(out_.Size() - length_at - 4));
    }
    void EndOfList() { out_.U8(0); }

private:
    kit::ByteWriter& out_;
};

void WritePictureItem(ObjectStreamWriter& w, const PictureEntry& item) {
    w.PropertyName(prop::kName);
    w.String(item.name);
    w.PropertyName(prop::kPatternHeight);
    w.Integer(item.pattern_height);
    w.PropertyName(prop::kPatternWidth);
    w.Integer(item.pattern_width);
    w.PropertyName(prop::kPictureData);
    // Writes the DIB class name and then the raw DIB with no length of its own, matching the
    // reader's DIB path, which takes all remaining bytes.
    w.Binary([&](kit::ByteWriter& out) {
        out.U8(static_cast<std::uint8_t>(kClassDib.size()));
        out.Chars(kClassDib);
        out.Bytes(item.dib);
    });
    w.PropertyName(prop::kSkipHeight);
    w.Integer(item.skip_height);
    w.PropertyName(prop::kSkipWidth);
    w.Integer(item.skip_width);
    w.PropertyName(prop::kSystemMemory);
    w.Boolean(item.system_memory);
    w.PropertyName(prop::kTransparent);
    w.Boolean(item.transparent);
    w.PropertyName(prop::kTransparentColor);
    // A colour that has a name is written as an identifier, any other as an integer; the reader's
    // Color accepts both forms.
    if (const auto name = NameOfColor(item.transparent_color))
        w.Ident(*name);
    else
        w.Integer(static_cast<std::int32_t>(item.transparent_color));
}

void WriteSoundItem(ObjectStreamWriter& w, const SoundEntry& item) {
    w.PropertyName(prop::kName);
    w.String(item.name);
    w.PropertyName(prop::kLooped);
    w.Boolean(item.looped);
    w.PropertyName(prop::kMaxPlayingCount);
    w.Integer(item.max_playing_count);
    w.PropertyName(prop::kWave);
    w.Binary([&](kit::ByteWriter& out) { out.Bytes(item.wave); });
}

// Resource header, then the object stream of one root object whose only property is the "List" collection.
template <typename Item, typename WriteItem>
std::vector<std::uint8_t> WriteArchive(std::string_view resource_name, std::string_view class_name,
                                       std::span<const Item> items, WriteItem write_item) {
    kit::ByteWriter out;
    // Mirrors the header that SkipResourceHeader checks: marker, type, zero-terminated name, flags
    // and the stream size.
    out.U8(kResourceMarker);
    out.U16(kResourceTypeRawData);
    out.Chars(resource_name);
    out.U8(0);
    out.U16(kResourceFlags);
    const std::size_t size_at = out.Size();
    out.U32(0);
    // The stream size counts from the "TPF0" signature to the end, not the header.
    const std::size_t stream_start = out.Size();

    ObjectStreamWriter w(out);
    out.Chars(kObjectStreamSignature);
    w.ShortString(class_name);
    // The object name is empty; the reader reads and ignores it.
    w.ShortString("");
    w.PropertyName(prop::kList);
    w.Tag(ValueTag::kCollection);
    for (const Item& item : items) {
        w.Tag(ValueTag::kList);
        write_item(w, item);
        w.EndOfList();
    }
    w.EndOfList();  // end of the collection
    w.EndOfList();  // end of the root's properties
    w.EndOfList();  // the root has no children
    out.PatchU32(size_at, static_cast<std::uint32_t>(out.Size() - stream_start));
    return out.Take();
}

}  // namespace

std::vector<std::uint8_t> EncodeDib24(int width, int height, std::span<const std::uint32_t> rgb) {
    if (width < 0 || height < 0 || rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("EncodeDib24: pixel count does not match width x height");
    // Rows are padded to a multiple of 4 bytes, e.g. width 5 needs 15 bytes per row and gets a
    // stride of 16.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    kit::ByteWriter out;
    out.U32(kDibHeaderSize);
    out.I32(width);
    out.I32(height);  // positive: rows bottom-up
    out.U16(1);       // planes
    out.U16(24);      // bits per pixel
    out.U32(0);       // uncompressed
    out.U32(static_cast<std::uint32_t>(stride * static_cast<std::size_t>(height)));
    out.U32(kPixelsPerMetre);
    out.U32(kPixelsPerMetre);
    out.U32(0);  // colours used
    out.U32(0);  // colours important
    // Rows go bottom-up, as the positive height says, so the last row of `rgb` is written first.
    // Each 0x00RRGGBB pixel gives its bytes in blue, green, red order.
    for (int y = height - 1; y >= 0; --y) {
        const std::uint32_t* row = rgb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            out.U8(static_cast<std::uint8_t>(row[x]));        // blue
            out.U8(static_cast<std::uint8_t>(row[x] >> 8));   // green
            out.U8(static_cast<std::uint8_t>(row[x] >> 16));  // red
        }
        for (std::size_t pad = static_cast<std::size_t>(width) * 3; pad < stride; ++pad) out.U8(0);
    }
    return out.Take();
}

std::vector<std::uint8_t> EncodeWavePcm16(int sample_rate, int channels, std::span<const std::int16_t> samples) {
    if (sample_rate <= 0 || channels < 1 || channels > 2 || samples.size() % static_cast<std::size_t>(channels) != 0)
        throw std::invalid_argument("EncodeWavePcm16: bad rate, channel count or sample count");
    // Each sample frame is 2 bytes per channel; e.g. 22050 Hz stereo gives block_align 4 and a
    // byte rate of 88200.
    const auto block_align = static_cast<std::uint16_t>(channels * 2);
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    kit::ByteWriter out;
    out.Chars("RIFF");
    // The RIFF size counts "WAVE" (4), the fmt chunk with its header (8+16) and the data chunk
    // with its header (8+data).
    out.U32(4 + (8 + 16) + (8 + data_bytes));
    out.Chars("WAVE");
    out.Chars("fmt ");
    out.U32(16);
    out.U16(1);  // PCM
    out.U16(static_cast<std::uint16_t>(channels));
    out.U32(static_cast<std::uint32_t>(sample_rate));
    out.U32(static_cast<std::uint32_t>(sample_rate) * block_align);
    out.U16(block_align);
    out.U16(16);
    out.Chars("data");
    out.U32(data_bytes);
    for (const std::int16_t s : samples) out.U16(static_cast<std::uint16_t>(s));
    return out.Take();
}

// The resource name and root class name are written but not checked by the reader, which skips the
// name and ignores the class.
std::vector<std::uint8_t> WritePictureArchive(std::span<const PictureEntry> items) {
    return WriteArchive("TDXIMAGELIST", "TDXImageList", items, WritePictureItem);
}

std::vector<std::uint8_t> WriteSoundArchive(std::span<const SoundEntry> items) {
    return WriteArchive("TDXWAVELIST", "TDXWaveList", items, WriteSoundItem);
}

}  // namespace assets
