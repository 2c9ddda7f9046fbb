/*
 * Decodes a RIFF WAVE file held in memory into interleaved 16-bit samples. DecodeWave walks the
 * chunk list with a ByteCursor, hands each 'fmt ' body to ReadFormat, which checks the format and
 * returns its numbers, and keeps the first 'data' body; it then widens whole frames to 16-bit
 * samples. Every check throws through Broken, and the catch at the end gives any other
 * ArchiveError raised inside the same "broken wave file: " prefix.
 */
#include "assets/wave.h"

#include <optional>
#include <string>

#include "assets/archive_error.h"
#include "assets/byte_cursor.h"

namespace assets {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// The empty first argument leaves the error without game text; the fixed prefix lets DecodeWave's
// catch recognise errors raised here.
[[noreturn]] void Broken(const std::string& why) { throw ArchiveError({}, "broken wave file: " + why); }

struct Format {
    int channels = 0;
    int sample_rate = 0;
    int bits = 0;
    int block_align = 0;
};

Format ReadFormat(std::span<const std::uint8_t> chunk) {
    ByteCursor c(chunk);
    if (chunk.size() < 16) Broken("'fmt ' chunk of " + std::to_string(chunk.size()) + " bytes is too short");
    std::uint16_t tag = c.U16();
    Format f;
    f.channels = c.U16();
    const std::uint32_t rate = c.U32();
    c.U32();  // bytes per second: derived, not trusted
    f.block_align = c.U16();
    f.bits = c.U16();
    // In the extensible format the real tag starts the sub-format GUID; a complete extension
    // leaves its 2-byte size field plus 22 bytes. A shorter chunk keeps tag 0xFFFE and fails the
    // PCM check below.
    if (tag == kFormatExtensible && c.Remaining() >= 2 + 22) {
        c.Skip(2 + 2 + 4);  // extension size, valid bits, channel mask
        tag = c.U16();      // the sub-format GUID starts with the format tag
    }
    if (tag != kFormatPcm) Broken("format " + std::to_string(tag) + " is not PCM");
    if (f.channels != 1 && f.channels != 2) Broken(std::to_string(f.channels) + " channels not supported");
    if (f.bits != 8 && f.bits != 16) Broken(std::to_string(f.bits) + " bits per sample not supported");
    // The range is checked on the unsigned value before the cast, so a huge rate cannot wrap into
    // a valid int.
    if (rate < kMinSampleRate || rate > kMaxSampleRate) Broken("sample rate " + std::to_string(rate) + " not supported");
    f.sample_rate = static_cast<int>(rate);
    // One frame's bytes, e.g. stereo 16-bit gives 2 * 16 / 8 = 4; since channels and bits passed
    // their checks this is never 0, so the frame count in DecodeWave never divides by zero.
    if (f.block_align != f.channels * f.bits / 8)
        Broken("block alignment " + std::to_string(f.block_align) + " does not match the format");
    return f;
}

}  // namespace

DecodedWave DecodeWave(std::span<const std::uint8_t> file) {
    try {
        ByteCursor c(file);
        if (file.size() < 12) Broken("shorter than a RIFF header");
        if (c.Chars(4) != "RIFF") Broken("no RIFF header");
        const std::uint32_t riff_size = c.U32();
        if (c.Chars(4) != "WAVE") Broken("RIFF file is not WAVE");
        // The RIFF size bounds the chunks when it is believable; writers that stream often leave it wrong.
        std::size_t end = file.size();
        // The RIFF size counts the bytes after its own 8-byte header, e.g. a 1000-byte file with
        // size 992 gives end 1000; at least 4 leaves room for "WAVE", and size - 8 cannot wrap
        // because the file has at least 12 bytes.
        if (riff_size >= 4 && riff_size <= file.size() - 8) end = riff_size + 8;

        std::optional<Format> format;
        std::optional<std::span<const std::uint8_t>> data;
        // A tail shorter than a chunk header is ignored; the subtraction never wraps because the
        // size and padding checks keep the position at or before end.
        while (end - c.Position() >= 8) {
            const std::string_view id = c.Chars(4);
            const std::uint32_t size = c.U32();
            // Compared with what is left rather than Position() + size, so a huge size cannot
            // overflow.
            if (size > end - c.Position())
                Broken("chunk '" + std::string(id) + "' of " + std::to_string(size) + " bytes runs past the end");
            const auto body = c.Bytes(size);
            // A later 'fmt ' chunk replaces an earlier one, while only the first 'data' chunk is
            // kept.
            if (id == "fmt ") format = ReadFormat(body);
            if (id == "data" && !data) data = body;
            // A pad byte missing at the very end is tolerated.
            if ((size & 1) != 0 && c.Position() < end) c.Skip(1);  // chunks are padded to even sizes
        }
        if (!format) Broken("no 'fmt ' chunk");
        if (!data) Broken("no 'data' chunk");

        DecodedWave wave;
        wave.sample_rate = format->sample_rate;
        wave.channels = format->channels;
        wave.bits_per_sample = format->bits;
        // A trailing partial frame is dropped: 10 data bytes of 4-byte frames give 2 frames, 4
        // samples.
        const std::size_t frames = data->size() / static_cast<std::size_t>(format->block_align);
        const std::size_t count = frames * static_cast<std::size_t>(format->channels);
        wave.samples.resize(count);
        const std::uint8_t* p = data->data();
        for (std::size_t i = 0; i < count; ++i) {
            // 8-bit samples are unsigned around 128, so 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512; 16-bit ones are little-endian two's complement, reinterpreted through
            // uint16.
            wave.samples[i] = format->bits == 8
                                  ? static_cast<std::int16_t>((p[i] - 128) * 256)
                                  : static_cast<std::int16_t>(static_cast<std::uint16_t>(p[2 * i] | (p[2 * i + 1] << 8)));
        }
        return wave;
    } catch (const ArchiveError& e) {
        // Errors that already carry the prefix pass through unchanged, so it is never doubled.
        if (e.Detail().starts_with("broken wave file")) throw;
        throw ArchiveError({}, "broken wave file: " + e.Detail());
    }
}

}  // namespace assets
