// The checked field reader: what a short read reports, and that it never moves past the bytes at hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kit/byte_writer.h"
#include "kit/field_reader.h"

namespace {

// Mirrors kit::ShortRead as owned values, so the report outlives the handler that threw it.
struct Short {
    std::string field;
    std::size_t offset, needed, remaining, size;
};

// Reads `read` from `bytes`; the short read it ran into, if any, and where the reader stood after it.
std::pair<std::optional<Short>, std::size_t> ShortReadOf(const std::vector<std::uint8_t>& bytes,
                                                         const std::function<void(kit::FieldReader&)>& read) {
    // Throwing from the handler stops the read at the short field, so the reader's position
    // afterwards shows where it stopped.
    kit::FieldReader in(bytes, [](const kit::ShortRead& s) {
        throw Short{std::string(s.field), s.offset, s.needed, s.remaining, s.size};
    });
    try {
        read(in);
    } catch (const Short& s) {
        return {s, in.Position()};
    }
    return {std::nullopt, in.Position()};
}

TEST(FieldReader, AShortReadNamesItsFieldWhereItBeganAndLeavesThePositionThere) {
    kit::ByteWriter out;
    out.I32(-7);
    out.U16(0xBEEF);
    out.U8(9);  // a name of 9 bytes with only 2 behind it
    out.Chars("ab");
    // The buffer is 9 bytes: 4 for the integer, 2 for the short, 1 for the length byte and 2
    // characters.
    const std::vector<std::uint8_t> bytes = out.Take();

    const auto [none, end] = ShortReadOf(bytes, [](kit::FieldReader& in) {
        EXPECT_EQ(in.I32("a"), -7);
        EXPECT_EQ(in.U16("b"), 0xBEEF);
        EXPECT_EQ(in.U8("c"), 9);
        EXPECT_EQ(in.Chars(2, "d"), "ab");
    });
    EXPECT_FALSE(none.has_value());
    EXPECT_EQ(end, bytes.size());

    struct Case {
        const char* what;
        std::function<void(kit::FieldReader&)> read;
        Short expected;
    };
    // Traces: Skip(6) leaves 3 bytes, so the I32 at offset 6 needs 4 and has 3. ShortString reads
    // the length byte at 6 (value 9), then its text at 7 needs 9 and has 2. Bytes(10) at 0 needs
    // 10 of the 9 bytes.
    const Case cases[] = {
        {"integer at the end", [](kit::FieldReader& in) { in.Skip(6); in.I32("the count"); },
         {"the count", 6, 4, 3, 9}},
        {"length byte read, text short", [](kit::FieldReader& in) { in.Skip(6); in.ShortString("the name"); },
         {"the name", 7, 9, 2, 9}},
        {"block", [](kit::FieldReader& in) { in.Bytes(10, "the cells"); }, {"the cells", 0, 10, 9, 9}},
    };
    for (const Case& c : cases) {
        const auto [got, position] = ShortReadOf(bytes, c.read);
        ASSERT_TRUE(got.has_value()) << c.what;
        EXPECT_EQ(got->field, c.expected.field) << c.what;
        EXPECT_EQ(got->offset, c.expected.offset) << c.what;
        EXPECT_EQ(got->needed, c.expected.needed) << c.what;
        EXPECT_EQ(got->remaining, c.expected.remaining) << c.what;
        EXPECT_EQ(got->size, c.expected.size) << c.what;
        // The position equals the failing field's offset: a short read never consumes any of the
        // field it could not finish. For a string, this is after its length byte.
        EXPECT_EQ(position, c.expected.offset) << c.what;
    }
}

}  // namespace
