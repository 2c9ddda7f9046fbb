// Writing archive bytes by hand in tests, value tag by value tag, to build what the writer never writes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/object_stream.h"
#include "kit/byte_writer.h"

namespace assets::testing {

// Appends to one ByteWriter through chained calls. The tagged methods write a ValueTag byte before
// their payload, while Short, Prop, Byte and End write bare bytes, and Take hands over everything
// written so far.
class StreamBuilder {
public:
    // Resource header and "TPF0", root class and name; `prefix` 0 writes no prefix byte.
    StreamBuilder& Start(std::uint8_t prefix = 0, std::string_view resource_name = "TDXIMAGELIST") {
        // A resource entry header: 0xFF and the numeric type 10, then the name ended by a zero
        // byte, flags 0x1030 and a zero size, followed by the "TPF0" signature.
        w_.U8(0xFF);
        w_.U16(10);
        w_.Chars(resource_name);
        w_.U8(0);
        w_.U16(0x1030);
        w_.U32(0);
        w_.Chars("TPF0");
        // A zero prefix writes nothing; when the prefix has its bit of value 2 set, a tagged Int8
        // of 3 follows the prefix byte.
        if (prefix != 0) {
            w_.U8(prefix);
            if ((prefix & 2) != 0) Int8(3);
        }
        Short("TDXImageList");
        Short("perslist");
        return *this;
    }
    // One length byte followed by the raw characters, with no tag.
    StreamBuilder& Short(std::string_view s) {
        w_.U8(static_cast<std::uint8_t>(s.size()));
        w_.Chars(s);
        return *this;
    }
    StreamBuilder& Prop(std::string_view name) { return Short(name); }
    StreamBuilder& Tag(ValueTag t) {
        w_.U8(static_cast<std::uint8_t>(t));
        return *this;
    }
    StreamBuilder& Int8(std::int8_t v) {
        Tag(ValueTag::kInt8);
        w_.U8(static_cast<std::uint8_t>(v));
        return *this;
    }
    StreamBuilder& Int16(std::int16_t v) {
        Tag(ValueTag::kInt16);
        w_.U16(static_cast<std::uint16_t>(v));
        return *this;
    }
    StreamBuilder& Int32(std::int32_t v) {
        Tag(ValueTag::kInt32);
        w_.I32(v);
        return *this;
    }
    StreamBuilder& Str(std::string_view s) { return Tag(ValueTag::kString).Short(s); }
    // Unlike Str, the length here is a 32-bit count.
    StreamBuilder& LongStr(std::string_view s) {
        Tag(ValueTag::kLongString);
        w_.U32(static_cast<std::uint32_t>(s.size()));
        w_.Chars(s);
        return *this;
    }
    StreamBuilder& Ident(std::string_view s) { return Tag(ValueTag::kIdent).Short(s); }
    StreamBuilder& Bool(bool v) { return Tag(v ? ValueTag::kTrue : ValueTag::kFalse); }
    StreamBuilder& Binary(std::span<const std::uint8_t> b) {
        Tag(ValueTag::kBinary);
        w_.U32(static_cast<std::uint32_t>(b.size()));
        w_.Bytes(b);
        return *this;
    }
    // "Picture.Data" contents: a class name and its data.
    static std::vector<std::uint8_t> PictureData(std::string_view class_name, std::span<const std::uint8_t> data) {
        kit::ByteWriter w;
        w.U8(static_cast<std::uint8_t>(class_name.size()));
        w.Chars(class_name);
        w.Bytes(data);
        return w.Take();
    }
    StreamBuilder& Byte(std::uint8_t b) {
        w_.U8(b);
        return *this;
    }
    // A lone zero byte, which ends a property or object list in the TPF0 format.
    StreamBuilder& End() { return Byte(0); }

    std::vector<std::uint8_t> Take() { return w_.Take(); }

private:
    kit::ByteWriter w_;
};

}  // namespace assets::testing
