/*
 * Decodes UTF-8 one sequence at a time and keeps only the code points that fit in one Latin-1
 * byte.
 */
#include "kit/latin1.h"

namespace kit {

std::string Latin1FromUtf8(std::string_view utf8) {
    std::string out;
    std::size_t i = 0;
    // Reads past the end as 0, which fails the continuation test, so a cut-off two-byte sequence
    // is skipped.
    const auto at = [&](std::size_t k) { return k < utf8.size() ? static_cast<unsigned char>(utf8[k]) : 0u; };
    while (i < utf8.size()) {
        const unsigned lead = at(i);
        if (lead < 0x80) {
            if (lead != 0) out += static_cast<char>(lead);
            ++i;
        } else if ((lead & 0xE0) == 0xC0 && (at(i + 1) & 0xC0) == 0x80) {
            // For example, C3 A9 gives (0x03 << 6) | 0x29 = 0xE9. An overlong form that lands
            // below 0x80 is dropped.
            const unsigned code = ((lead & 0x1FU) << 6) | (at(i + 1) & 0x3FU);
            if (code >= 0x80 && code <= 0xFF) out += static_cast<char>(code);
            i += 2;
        } else {
            // A longer or broken sequence: skip its lead byte and any continuation bytes.
            ++i;
            while (i < utf8.size() && (at(i) & 0xC0) == 0x80) ++i;
        }
    }
    return out;
}

}  // namespace kit
