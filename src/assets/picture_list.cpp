#include "assets/picture_list.h"

#include <stdexcept>

#include "assets/archive_error.h"
#include "kit/text_compare.h"
#include "kit/color.h"

namespace assets {
namespace {

// Only a plain 0x00BBGGRR colour can match a pixel. System colours (0x80000000 + index) would need the
// desktop's colour scheme, which the game never relies on, and clNone means no colour at all.
std::optional<kit::Pixel> KeyOf(const PictureRecord& r) {
    if (!r.transparent || (r.transparent_color & 0xFF000000u) != 0) return std::nullopt;
    return kit::Rgb565FromColorRef(r.transparent_color);
}

std::string ListIndexError(int index) { return "List index out of bounds (" + std::to_string(index) + ")"; }

kit::Surface ToSurface(const DecodedPicture& pic) {
    kit::Surface surface(pic.width, pic.height);
    for (int y = 0; y < pic.height; ++y) {
        kit::Pixel* row = surface.Row(y);
        for (int x = 0; x < pic.width; ++x) {
            const std::uint32_t c = pic.At(x, y);
            row[x] = kit::Rgb565(static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                                 static_cast<std::uint8_t>(c));
        }
    }
    return surface;
}

}  // namespace

PictureItem::PictureItem(PictureRecord record, kit::Surface converted) : PictureItem(std::move(record)) {
    surface_ = std::move(converted);
    converted_ = true;
}

PictureItem::PictureItem(PictureRecord record) : record_(std::move(record)), key_(KeyOf(record_)) {
    const std::int64_t w = record_.picture.width, h = record_.picture.height;
    const std::int64_t pw = record_.pattern_width > 0 ? record_.pattern_width : w;
    const std::int64_t ph = record_.pattern_height > 0 ? record_.pattern_height : h;
    pattern_width_ = static_cast<int>(pw);
    pattern_height_ = static_cast<int>(ph);
    if (pw == w && ph == h) {
        // A pattern as large as the picture is the whole picture, skips or not.
        pattern_columns_ = 1;
        pattern_count_ = 1;
        return;
    }
    // Skips may be negative in a hand-made archive; a step that does not move forward gives no patterns.
    const std::int64_t step_x = pw + record_.skip_width, step_y = ph + record_.skip_height;
    const std::int64_t columns = step_x > 0 ? std::max<std::int64_t>((w + record_.skip_width) / step_x, 0) : 0;
    const std::int64_t rows = step_y > 0 ? std::max<std::int64_t>((h + record_.skip_height) / step_y, 0) : 0;
    pattern_columns_ = static_cast<int>(columns);
    pattern_count_ = static_cast<int>(columns * rows);
}

kit::Rect PictureItem::PatternRect(int pattern) const {
    if (pattern_columns_ <= 0) return {};
    // In 64 bits: pattern size plus skip may not fit an int, though every corner of a pattern in range does.
    const std::int64_t column = pattern % pattern_columns_, row = pattern / pattern_columns_;
    return {static_cast<int>(column * (std::int64_t{pattern_width_} + record_.skip_width)),
            static_cast<int>(row * (std::int64_t{pattern_height_} + record_.skip_height)), pattern_width_,
            pattern_height_};
}

void PictureItem::Draw(kit::Surface& dst, int x, int y, int pattern) const {
    if (!prepared_ || pattern < 0 || pattern >= pattern_count_) return;
    dst.Blit(surface_, PatternRect(pattern), x, y, key_);
}

void PictureItem::DrawAlpha(kit::Surface& dst, int x, int y, int pattern, std::uint8_t alpha) const {
    if (!prepared_ || pattern < 0 || pattern >= pattern_count_) return;
    dst.BlitAlpha(surface_, PatternRect(pattern), x, y, alpha, key_);
}

void PictureItem::Prepare() {
    if (prepared_) return;
    if (!converted_) {
        surface_ = ToSurface(record_.picture);
        converted_ = true;
    }
    prepared_ = true;
}

void PictureList::LoadFromFile(const std::string& path) {
    items_.clear();
    const auto bytes = ReadWholeFile(path);
    const auto slash = path.find_last_of('/');
    LoadFromMemory(bytes, slash == std::string::npos ? path : path.substr(slash + 1));
}

void PictureList::LoadFromMemory(std::span<const std::uint8_t> bytes, std::string_view file_name) {
    items_.clear();
    color_table_ = {};
    // Each picture is converted for the 16-bit surface as soon as it is decoded, and its 32-bit pixels dropped:
    // the largest archive is never held as file, 32-bit and 16-bit pictures at once.
    std::vector<kit::Surface> converted;
    PictureArchive archive = ReadPictureArchive(bytes, file_name, [&converted](std::size_t index, PictureRecord& r) {
        if (converted.size() <= index) converted.resize(index + 1);
        converted[index] = ToSurface(r.picture);
        std::vector<std::uint32_t>().swap(r.picture.rgb);
    });
    Replace(std::move(archive), std::move(converted));
}

void PictureList::Replace(PictureArchive archive, std::vector<kit::Surface> converted) {
    std::vector<PictureItem> items;
    items.reserve(archive.items.size());
    for (std::size_t i = 0; i < archive.items.size(); ++i) {
        items.emplace_back(std::move(archive.items[i]), std::move(converted[i]));
        if (prepared_) items.back().Prepare();
    }
    items_ = std::move(items);
    color_table_ = archive.color_table;
}

PictureItem& PictureList::Items(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range(ListIndexError(index));
    return items_[static_cast<std::size_t>(index)];
}

const PictureItem& PictureList::Items(int index) const { return const_cast<PictureList*>(this)->Items(index); }

int PictureList::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (kit::SameTextIgnoringCase(items_[i].Name(), name)) return static_cast<int>(i);
    return -1;
}

int PictureList::FindIndex(std::string_view name) const {
    const int index = IndexOf(name);
    if (index < 0) {
        const std::string text = "Image '" + std::string(name) + "' not found";
        throw ArchiveError(text, text);
    }
    return index;
}

PictureItem& PictureList::Find(std::string_view name) { return items_[static_cast<std::size_t>(FindIndex(name))]; }

const PictureItem& PictureList::Find(std::string_view name) const { return const_cast<PictureList*>(this)->Find(name); }

void PictureList::Prepare() {
    prepared_ = true;
    for (auto& item : items_) item.Prepare();
}

}  // namespace assets
