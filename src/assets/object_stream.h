// The vocabulary of the archives' object stream, shared by the reader and the writer.
#pragma once

#include <cstdint>
#include <string_view>

namespace assets {

// The tag byte before every value.
enum class ValueTag : std::uint8_t {
    kNull = 0,  // end of a list
    kList = 1,  // start of a collection item
    kInt8 = 2,
    kInt16 = 3,
    kInt32 = 4,
    kString = 6,
    kIdent = 7,
    kFalse = 8,
    kTrue = 9,
    kBinary = 10,
    kLongString = 12,
    kCollection = 14,
};

inline constexpr std::uint8_t kResourceMarker = 0xFF;
inline constexpr std::uint16_t kResourceTypeRawData = 10;
// The resource name is read from a header of at most this many bytes, so it must be shorter than 76 characters.
inline constexpr std::size_t kResourceHeaderReadLimit = 79;
inline constexpr std::size_t kMaxResourceNameLength = 75;
inline constexpr std::string_view kObjectStreamSignature = "TPF0";
// A root prefix byte has its high four bits set; bit 1 says an integer (the child position) follows.
inline constexpr std::uint8_t kPrefixMask = 0xF0;
inline constexpr std::uint8_t kPrefixChildPos = 0x02;

namespace prop {
inline constexpr std::string_view kColorTable = "List.ColorTable";
inline constexpr std::string_view kList = "List";
inline constexpr std::string_view kName = "Name";
inline constexpr std::string_view kPatternHeight = "PatternHeight";
inline constexpr std::string_view kPatternWidth = "PatternWidth";
inline constexpr std::string_view kPictureData = "Picture.Data";
inline constexpr std::string_view kSkipHeight = "SkipHeight";
inline constexpr std::string_view kSkipWidth = "SkipWidth";
inline constexpr std::string_view kSystemMemory = "SystemMemory";
inline constexpr std::string_view kTransparent = "Transparent";
inline constexpr std::string_view kTransparentColor = "TransparentColor";
inline constexpr std::string_view kLooped = "Looped";
inline constexpr std::string_view kMaxPlayingCount = "MaxPlayingCount";
inline constexpr std::string_view kWave = "Wave.WAVE";
}  // namespace prop

// Picture classes of "Picture.Data".
inline constexpr std::string_view kClassDib = "TDIB";
inline constexpr std::string_view kClassBitmap = "TBitmap";

inline constexpr std::size_t kColorTableBytes = 1024;

}  // namespace assets
