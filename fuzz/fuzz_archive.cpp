// Feeds one input to every reader of outside pictures and sounds: as a picture archive (then cut and drawn), as
// a sound archive, as a packed DIB, as a BMP file and as a WAVE file. Refusing the input with an ArchiveError is
// the expected outcome for most inputs; anything else (a crash, a sanitizer report, another exception) is a find.
#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/archive_error.h"
#include "assets/dib.h"
#include "assets/picture_list.h"
#include "assets/wave.h"
#include "assets/wave_list.h"
#include "kit/surface.h"

namespace {

void DrawSomePatterns(const assets::PictureList& list) {
    static kit::Surface screen(64, 48);
    for (int i = 0; i < list.Count(); ++i) {
        const auto& item = list.Items(i);
        const int count = item.PatternCount();
        // The first patterns, the last, and the two just outside the range (which must draw nothing).
        for (const int pattern : {-1, 0, 1, 2, count - 1, count}) {
            item.Draw(screen, -3, 5, pattern);
            item.DrawAlpha(screen, 40, -7, pattern, 128);
        }
    }
}

template <typename F>
void Refusable(F&& f) {
    try {
        f();
    } catch (const assets::ArchiveError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    Refusable([&] {
        assets::PictureList list;
        list.Prepare();
        list.LoadFromMemory(bytes, "fuzz.dxg");
        DrawSomePatterns(list);
        if (list.Count() > 0) list.Find(list.Items(0).Name());
    });
    Refusable([&] {
        assets::WaveList list;
        list.LoadFromMemory(bytes, "fuzz.dxg");
    });
    Refusable([&] { assets::DecodeDib(bytes); });
    Refusable([&] { assets::DecodeBitmapFile(bytes); });
    Refusable([&] { assets::DecodeWave(bytes); });
    return 0;
}
