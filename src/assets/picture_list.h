// The kit's picture list (TDXImageList): named pictures loaded from an archive, cut into patterns and drawn on
// the 16-bit surface with their colour key. The game's lists are `perslist`, `meniulist` and `patratele`.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/archive_reader.h"
#include "kit/surface.h"

namespace assets {

class PictureItem {
public:
    explicit PictureItem(PictureRecord record);
    // An item whose picture was already converted for the 16-bit surface (its 32-bit pixels may be gone).
    PictureItem(PictureRecord record, kit::Surface converted);

    const std::string& Name() const { return record_.name; }
    // The whole picture's size; 0 x 0 for an item without a picture.
    int Width() const { return record_.picture.width; }
    int Height() const { return record_.picture.height; }
    // The pattern size in use: the stored one, or the picture's own where that is 0 or less.
    int PatternWidth() const { return pattern_width_; }
    int PatternHeight() const { return pattern_height_; }
    int SkipWidth() const { return record_.skip_width; }
    int SkipHeight() const { return record_.skip_height; }
    bool Transparent() const { return record_.transparent; }
    std::uint32_t TransparentColor() const { return record_.transparent_color; }
    bool SystemMemory() const { return record_.system_memory; }
    bool HasPicture() const { return record_.has_picture; }
    // The decoded picture's size, and its 8-bit pixels only for an item made from a bare record: a list loaded
    // from an archive keeps just the 16-bit copy (Surface), converted as each picture was read.
    const DecodedPicture& Picture() const { return record_.picture; }

    int PatternCount() const { return pattern_count_; }
    // Where pattern `pattern` (0 .. PatternCount() - 1) lies in the picture. It may reach past the picture's
    // edge when the pattern size does not divide it; drawing clips to the picture.
    kit::Rect PatternRect(int pattern) const;

    // The key as the surface compares it (RGB565), when pixels are left out at all: only for a transparent item
    // whose key is a plain colour. A system colour or clNone matches no pixel, so the picture draws whole.
    std::optional<kit::Pixel> ColorKey() const { return key_; }

    // Draws one pattern with its top-left corner at (x, y), clipped to `dst`. A pattern number out of range, or
    // an item not yet prepared, draws nothing. Never allocates.
    void Draw(kit::Surface& dst, int x, int y, int pattern) const;
    // As Draw, mixed with what lies beneath: alpha 255 is Draw, 0 leaves `dst` as it was.
    void DrawAlpha(kit::Surface& dst, int x, int y, int pattern, std::uint8_t alpha) const;

    // Makes the picture drawable (converting it for the 16-bit surface if that is not done yet); done once the
    // drawing surface is up.
    void Prepare();
    bool Prepared() const { return prepared_; }
    // The picture at 16 bits per pixel; empty until converted.
    const kit::Surface& Surface() const { return surface_; }

private:
    PictureRecord record_;
    int pattern_width_ = 0;
    int pattern_height_ = 0;
    int pattern_columns_ = 0;
    int pattern_count_ = 0;
    std::optional<kit::Pixel> key_;
    kit::Surface surface_;
    bool converted_ = false;
    bool prepared_ = false;
};

class PictureList {
public:
    // Reads the archive at `path`, replacing every item. On failure throws ArchiveError (a missing file names
    // its path) and leaves the list empty.
    void LoadFromFile(const std::string& path);
    // The same from bytes already in memory; `file_name` names them in error texts.
    void LoadFromMemory(std::span<const std::uint8_t> bytes, std::string_view file_name);

    int Count() const { return static_cast<int>(items_.size()); }
    // Item by index from 0; an index out of range throws std::out_of_range "List index out of bounds (n)".
    PictureItem& Items(int index);
    const PictureItem& Items(int index) const;
    // The first item of that name, compared without regard to case; -1 when there is none.
    int IndexOf(std::string_view name) const;
    // The index of the first item of that name; a missing name throws ArchiveError "Image 'name' not found".
    // Screens look their pictures up with it once, after loading, so that a short archive fails at start-up.
    int FindIndex(std::string_view name) const;
    // The first item of that name; a missing name throws as FindIndex does.
    PictureItem& Find(std::string_view name);
    const PictureItem& Find(std::string_view name) const;

    // Called when the drawing surface comes up: prepares every item, and every item loaded from now on at once.
    void Prepare();
    bool Prepared() const { return prepared_; }

    // "List.ColorTable" (0x00RRGGBB), all black when the archive has none; kept for 8-bit modes, unused here.
    const std::array<std::uint32_t, 256>& ColorTable() const { return color_table_; }

private:
    void Replace(PictureArchive archive, std::vector<kit::Surface> converted);

    std::vector<PictureItem> items_;
    std::array<std::uint32_t, 256> color_table_{};
    bool prepared_ = false;
};

}  // namespace assets
