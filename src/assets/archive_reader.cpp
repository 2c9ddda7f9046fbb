/*
 * Parses picture and sound archives from a byte span into records, so they can be checked and
 * converted. A StreamReader walks the bytes in order: resource header, the "TPF0" root, then the
 * root's properties, where "List" holds one property list per item. ReadArchive runs that frame
 * for both archive kinds and takes per-archive lambdas for items and other root properties. Each
 * ArchiveError gets the item label and then the file name prepended on its way out, so the detail
 * reads "file: item N 'name': why". The reader keeps a running pixel total and throws once an
 * archive's pictures exceed kMaxArchivePixels.
 */
#include "assets/archive_reader.h"

#include <algorithm>

#include "assets/archive_error.h"
#include "assets/byte_cursor.h"
#include "assets/color_names.h"
#include "assets/dib.h"
#include "assets/object_stream.h"
#include "kit/file_error.h"
#include "kit/whole_file.h"

namespace assets {
namespace {

// All pictures of one archive together: bounds what a small, hostile file can make the reader allocate
// (run-length pictures are large for their bytes). The game's biggest archive holds a few million pixels.
constexpr std::int64_t kMaxArchivePixels = std::int64_t{1} << 24;

// Throws with no game text, so what() is the detail itself; InvalidStream instead shows "Invalid
// stream format" and keeps the detail for Detail().
[[noreturn]] void Fail(const std::string& why) { throw ArchiveError({}, why); }
[[noreturn]] void InvalidStream(const std::string& why) { throw ArchiveError(kInvalidStreamFormat, why); }

std::string Quoted(std::string_view s) {
    std::string quoted(1, '\'');
    quoted.append(s);
    quoted.push_back('\'');
    return quoted;
}

// Names a value tag for error messages; tags outside the enum fall through the switch and are
// shown by their number, e.g. "value tag 42".
std::string TagName(std::uint8_t tag) {
    switch (static_cast<ValueTag>(tag)) {
        case ValueTag::kNull: return "end of list";
        case ValueTag::kList: return "list start";
        case ValueTag::kInt8:
        case ValueTag::kInt16:
        case ValueTag::kInt32: return "integer";
        case ValueTag::kString:
        case ValueTag::kLongString: return "string";
        case ValueTag::kIdent: return "identifier";
        case ValueTag::kFalse:
        case ValueTag::kTrue: return "boolean";
        case ValueTag::kBinary: return "binary";
        case ValueTag::kCollection: return "collection";
    }
    return "value tag " + std::to_string(tag);
}

// The object stream's values, each read for a named property so a mismatch can say which.
class StreamReader {
public:
    explicit StreamReader(std::span<const std::uint8_t> bytes) : c_(bytes) {}

    // Checks the marker and type bytes, then scans the zero-terminated resource name one byte at a
    // time. Hitting the read limit without a zero, or a name longer than kMaxResourceNameLength,
    // counts as a bad header.
    void SkipResourceHeader() {
        if (c_.Size() < 3 || c_.U8() != kResourceMarker || c_.U16() != kResourceTypeRawData)
            InvalidStream("not a resource header (0xFF and type 10 expected)");
        const std::size_t name_start = c_.Position();
        const std::size_t limit = std::min(c_.Size(), kResourceHeaderReadLimit);
        std::size_t name_end = name_start;
        while (name_end < limit && c_.Bytes(1)[0] != 0) ++name_end;
        if (name_end - name_start > kMaxResourceNameLength || name_end == limit)
            InvalidStream("resource name is not ended within " + std::to_string(kMaxResourceNameLength) +
                          " characters");
        if (c_.Remaining() < 6) InvalidStream("resource header cut short");
        // The six bytes are skipped unread, so a wrong stream size here goes unnoticed; the object
        // stream itself bounds the reading.
        c_.Skip(6);  // flags and stream size: not checked
    }

    void ReadRoot() {
        if (c_.Remaining() < kObjectStreamSignature.size() || c_.Chars(4) != kObjectStreamSignature)
            InvalidStream("object stream signature \"TPF0\" missing");
        // An optional prefix byte comes before the class name when all kPrefixMask bits are set;
        // with kPrefixChildPos it also carries an integer, which is read and dropped.
        const std::uint8_t prefix = Peek();
        if ((prefix & kPrefixMask) == kPrefixMask) {
            c_.U8();
            if ((prefix & kPrefixChildPos) != 0) Integer("root prefix");
        }
        c_.ShortString();  // class name: ignored
        c_.ShortString();  // object name
    }

    // The next property's name, or empty at the zero byte that ends the properties.
    std::string_view PropertyName() { return c_.ShortString(); }

    // Accepts any of the three integer widths and sign-extends them to 32 bits; any other tag
    // throws a message naming the property.
    std::int32_t Integer(std::string_view property) {
        const std::uint8_t tag = c_.U8();
        switch (static_cast<ValueTag>(tag)) {
            case ValueTag::kInt8: return c_.I8();
            case ValueTag::kInt16: return c_.I16();
            case ValueTag::kInt32: return c_.I32();
            default: WrongType(property, tag, "an integer");
        }
    }
    bool Boolean(std::string_view property) {
        const std::uint8_t tag = c_.U8();
        if (tag == static_cast<std::uint8_t>(ValueTag::kTrue)) return true;
        if (tag == static_cast<std::uint8_t>(ValueTag::kFalse)) return false;
        WrongType(property, tag, "a boolean");
    }
    std::string String(std::string_view property) {
        const std::uint8_t tag = c_.U8();
        if (tag == static_cast<std::uint8_t>(ValueTag::kString)) return std::string(c_.ShortString());
        // A long string carries a 32-bit length instead of a length byte.
        if (tag == static_cast<std::uint8_t>(ValueTag::kLongString)) return std::string(c_.Chars(c_.U32()));
        WrongType(property, tag, "a string");
    }
    std::span<const std::uint8_t> Binary(std::string_view property) {
        const std::uint8_t tag = c_.U8();
        if (tag != static_cast<std::uint8_t>(ValueTag::kBinary)) WrongType(property, tag, "binary data");
        const std::uint32_t length = c_.U32();
        // Checks the length against what is left before taking the span, so a huge stored length
        // becomes a clear error, not an out-of-range read.
        if (length > c_.Remaining())
            Fail("property " + Quoted(property) + ": binary value of " + std::to_string(length) +
                 " bytes runs past the end of the file");
        return c_.Bytes(length);
    }
    // A colour: an integer, or an identifier from the colour names.
    std::uint32_t Color(std::string_view property) {
        // Colours are stored either as an integer (0x00BBGGRR or a system colour) or as a name;
        // only the ident tag takes the name path, and an unknown name throws.
        if (Peek() != static_cast<std::uint8_t>(ValueTag::kIdent)) return static_cast<std::uint32_t>(Integer(property));
        c_.U8();
        const std::string_view ident = c_.ShortString();
        const auto value = ColorFromName(ident);
        if (!value) Fail("property " + Quoted(property) + ": unknown colour " + Quoted(ident));
        return *value;
    }

    void BeginCollection(std::string_view property) {
        const std::uint8_t tag = c_.U8();
        if (tag != static_cast<std::uint8_t>(ValueTag::kCollection)) WrongType(property, tag, "a collection");
    }
    // Moves to the next item's properties; false at the zero byte that ends the collection.
    bool NextItem() {
        std::uint8_t tag = c_.U8();
        if (tag == static_cast<std::uint8_t>(ValueTag::kNull)) return false;
        // An integer before an item's list tag is skipped by its width, 1, 2 or 4 bytes, and the
        // list tag is then required.
        if (tag >= static_cast<std::uint8_t>(ValueTag::kInt8) && tag <= static_cast<std::uint8_t>(ValueTag::kInt32)) {
            c_.Skip(tag == static_cast<std::uint8_t>(ValueTag::kInt8) ? 1 : tag == static_cast<std::uint8_t>(ValueTag::kInt16) ? 2 : 4);
            tag = c_.U8();
        }
        if (tag != static_cast<std::uint8_t>(ValueTag::kList))
            Fail("collection item expected, found " + TagName(tag) + " at offset " + std::to_string(c_.Position() - 1));
        return true;
    }

    void EndOfRoot() {
        // The byte after the root's properties counts its child objects; any nonzero value throws.
        if (c_.U8() != 0) Fail("the list object has child objects; it must have none");
    }

private:
    // Reads one byte and seeks back. At the end it deliberately calls U8 first, so running out of
    // data raises the cursor's usual error rather than a special one.
    std::uint8_t Peek() {
        if (c_.AtEnd()) c_.U8();  // throws the end-of-data error
        const std::size_t at = c_.Position();
        const std::uint8_t b = c_.U8();
        c_.Seek(at);
        return b;
    }
    [[noreturn]] void WrongType(std::string_view property, std::uint8_t tag, const char* expected) {
        Fail("property " + Quoted(property) + ": " + expected + " expected, found " + TagName(tag));
    }

    ByteCursor c_;
};

[[noreturn]] void UnknownProperty(std::string_view name) { Fail("property " + Quoted(name) + " unknown"); }

// "Picture.Data": a class name, then that class's data.
void ReadPictureData(std::span<const std::uint8_t> data, PictureRecord& item) {
    // Resets the picture first, so a second "Picture.Data" property, or one with an unknown class,
    // leaves no stale pixels from an earlier one.
    item.has_picture = false;
    item.picture = {};
    ByteCursor c(data);
    // Data too short for its class name leaves the item without a picture, as an unknown class does.
    if (c.AtEnd()) return;
    const std::size_t name_length = c.U8();
    // A length byte larger than the remaining data is treated like an unknown class: no picture
    // and no error.
    if (name_length > c.Remaining()) return;
    const std::string_view class_name = c.Chars(name_length);
    // The DIB class takes all remaining bytes as the bitmap. The bitmap class has its own 32-bit
    // length first, and length 0 gives an empty picture that still counts as present.
    if (class_name == kClassDib) {
        item.picture = DecodeDib(c.Bytes(c.Remaining()));
        item.has_picture = true;
    } else if (class_name == kClassBitmap) {
        if (c.Remaining() < 4) throw ArchiveError(kDibIsInvalid, "TBitmap data without its length");
        const std::uint32_t length = c.U32();
        if (length > c.Remaining())
            throw ArchiveError(kDibIsInvalid, "TBitmap data of " + std::to_string(length) + " bytes runs past the end");
        if (length > 0) item.picture = DecodeBitmapFile(c.Bytes(length));
        item.has_picture = true;
    }
}

void ReadPictureItem(StreamReader& r, PictureRecord& item) {
    // Properties may come in any order and repeat; a later one overwrites an earlier one, and any
    // name not listed throws.
    for (std::string_view name = r.PropertyName(); !name.empty(); name = r.PropertyName()) {
        if (name == prop::kName) item.name = r.String(name);
        else if (name == prop::kPatternHeight) item.pattern_height = r.Integer(name);
        else if (name == prop::kPatternWidth) item.pattern_width = r.Integer(name);
        else if (name == prop::kPictureData) ReadPictureData(r.Binary(name), item);
        else if (name == prop::kSkipHeight) item.skip_height = r.Integer(name);
        else if (name == prop::kSkipWidth) item.skip_width = r.Integer(name);
        else if (name == prop::kSystemMemory) item.system_memory = r.Boolean(name);
        else if (name == prop::kTransparent) item.transparent = r.Boolean(name);
        else if (name == prop::kTransparentColor) item.transparent_color = r.Color(name);
        else UnknownProperty(name);
    }
}

void ReadSoundItem(StreamReader& r, SoundRecord& item) {
    for (std::string_view name = r.PropertyName(); !name.empty(); name = r.PropertyName()) {
        if (name == prop::kName) {
            item.name = r.String(name);
        } else if (name == prop::kLooped) {
            item.looped = r.Boolean(name);
        } else if (name == prop::kMaxPlayingCount) {
            // A negative stored count is clamped to 0, which the record treats as no limit.
            item.max_playing_count = std::max(r.Integer(name), 0);
        } else if (name == prop::kWave) {
            const auto bytes = r.Binary(name);
            item.wave_file.assign(bytes.begin(), bytes.end());
            // An empty "Wave" value leaves has_wave false and a default DecodedWave, while
            // wave_file still holds the stored (empty) bytes.
            item.has_wave = !bytes.empty();
            item.wave = item.has_wave ? DecodeWave(bytes) : DecodedWave{};
        } else {
            UnknownProperty(name);
        }
    }
}

// Builds the label that errors carry, e.g. index 3 named "ball" gives "item 3 'ball'"; an unnamed
// item gives just "item 3".
std::string ItemLabel(std::size_t index, const std::string& name) {
    return "item " + std::to_string(index) + (name.empty() ? "" : " " + Quoted(name));
}

// The shared frame of both archives: header, root, the root's properties (handed to `root_property` one by one
// until it returns false for "List"), and the end of the root.
template <typename Item, typename ReadItem, typename RootProperty>
void ReadArchive(std::span<const std::uint8_t> bytes, std::vector<Item>& items, ReadItem read_item,
                 RootProperty root_property) {
    StreamReader r(bytes);
    r.SkipResourceHeader();
    r.ReadRoot();
    for (std::string_view name = r.PropertyName(); !name.empty(); name = r.PropertyName()) {
        if (name != prop::kList) {
            root_property(r, name);
            continue;
        }
        r.BeginCollection(name);
        // Clearing here means only the last "List" in the root survives.
        items.clear();  // a second "List" replaces the first, as reading a collection does
        while (r.NextItem()) {
            // The item is added before it is read, so its index is size()-1 both for the label and
            // for the hook, and a name read before the failing property still shows in the
            // message.
            Item& item = items.emplace_back();
            try {
                read_item(r, item);
            } catch (const ArchiveError& e) {
                throw e.WithContext(ItemLabel(items.size() - 1, item.name));
            }
        }
    }
    r.EndOfRoot();
}

// Runs `read` and prefixes any ArchiveError detail with the file name, keeping the game text that
// the player sees.
template <typename F>
auto InFile(std::string_view file_name, F&& read) {
    try {
        return read();
    } catch (const ArchiveError& e) {
        throw e.WithContext(std::string(file_name));
    }
}

}  // namespace

PictureArchive ReadPictureArchive(std::span<const std::uint8_t> bytes, std::string_view file_name) {
    return ReadPictureArchive(bytes, file_name, PictureItemHook());
}

PictureArchive ReadPictureArchive(std::span<const std::uint8_t> bytes, std::string_view file_name,
                                  const PictureItemHook& on_item) {
    return InFile(file_name, [&] {
        PictureArchive archive;
        // A running total over all items. With the limit at 2^24, two 4096x2048 pictures reach it
        // exactly and pass, since only a total above it throws.
        std::int64_t pixels = 0;
        auto read_item = [&](StreamReader& r, PictureRecord& item) {
            ReadPictureItem(r, item);
            pixels += static_cast<std::int64_t>(item.picture.width) * item.picture.height;
            if (pixels > kMaxArchivePixels)
                Fail("the pictures hold more than " + std::to_string(kMaxArchivePixels) + " pixels together");
            // The hook runs only after the pixel check has passed, and it may change the item in
            // place, e.g. drop its pixels to save memory.
            if (on_item) on_item(archive.items.size() - 1, item);
        };
        auto root_property = [&](StreamReader& r, std::string_view name) {
            // The picture root accepts only "ColorTable" besides "List".
            if (name != prop::kColorTable) UnknownProperty(name);
            const auto table = r.Binary(name);
            if (table.size() != kColorTableBytes)
                Fail("property " + Quoted(name) + " holds " + std::to_string(table.size()) + " bytes, not 1024");
            for (std::size_t i = 0; i < archive.color_table.size(); ++i)
                archive.color_table[i] = (std::uint32_t{table[4 * i + 2]} << 16) | (table[4 * i + 1] << 8) | table[4 * i];
            archive.has_color_table = true;
        };
        ReadArchive(bytes, archive.items, read_item, root_property);
        return archive;
    });
}

std::vector<SoundRecord> ReadSoundArchive(std::span<const std::uint8_t> bytes, std::string_view file_name) {
    return InFile(file_name, [&] {
        std::vector<SoundRecord> items;
        // A sound archive's root may hold only "List"; any other root property throws.
        ReadArchive(bytes, items, ReadSoundItem, [](StreamReader&, std::string_view name) { UnknownProperty(name); });
        return items;
    });
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
    // Far above any archive the game has (the largest is about 14 MB), and small enough to hold in memory.
    constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;
    try {
        return kit::ReadWholeFile(path, kMaxFileBytes);
    } catch (const kit::FileError& e) {
        // The size limit gets its own message; any other read failure keeps the message from kit's
        // file error.
        if (e.Type() == kit::FileError::Kind::kTooLarge) throw ArchiveError({}, path + ": the file is larger than 256 MiB");
        throw ArchiveError({}, e.what());
    }
}

}  // namespace assets
