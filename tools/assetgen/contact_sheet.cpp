/*
 * Composes the review sheet in two passes. The first pass walks the archives in order, wrapping
 * cells left to right and recording each cell's picture, label, scale and rectangle along with
 * each archive heading's top, and its final y becomes the sheet height. The second pass paints the
 * background and headings, then for every cell draws its labels and, for each pattern, a
 * checkerboard under the painted pattern. Both passes compute pattern size and patterns per row
 * the same way, so a change to one must be made to the other. The opaque result is then unpacked
 * into R, G, B bytes.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <string>

#include "paint.h"

namespace assetgen {

namespace {

constexpr int kSheetWidth = 1760;  // a 20-frame strip of tiles at double size fits one row
constexpr int kMargin = 16;
constexpr int kLabelHeight = 28;
constexpr int kGap = 6;

// One laid-out cell. picture points into the caller's archives, and label holds two lines split at
// its first newline.
struct Placed {
    const Picture* picture;
    std::string label;
    double scale;
    int x, y, w, h;  // cell, label included
};

// A pattern size of zero or less means the whole picture is one pattern.
int PatternWidth(const Picture& p) { return p.pattern_width > 0 ? p.pattern_width : p.width; }
int PatternHeight(const Picture& p) { return p.pattern_height > 0 ? p.pattern_height : p.height; }

// Big pictures are shown smaller so the sheet stays readable; tiles and sprites at double size.
double ScaleOf(const Picture& p) {
    const int w = PatternWidth(p), h = PatternHeight(p);
    // A 40 x 40 sprite gets 2.0, a 640 x 79 panel gets min(1, 0.5, 5.3) = 0.5, and a 160 x 160
    // picture gets min(1, 2, 2.6) = 1.0, so big pictures never grow.
    if (w <= 60 && h <= 60) return 2.0;
    return std::min({1.0, 320.0 / w, 420.0 / h});
}

}  // namespace

SheetImage ComposeContactSheet(const std::vector<SheetArchive>& archives) {
    // Lay out first: cells flow left to right; each cell holds one picture's patterns in rows.
    std::vector<Placed> cells;
    std::vector<std::pair<std::string, int>> headings;
    // y only grows down the sheet; its value after the last archive is the canvas height.
    int y = kMargin;
    for (const SheetArchive& archive : archives) {
        headings.emplace_back(archive.name, y);
        // Reserves 40 pixels for the heading, whose text is drawn 28 below the recorded top.
        y += 40;
        int x = kMargin, row_height = 0;
        for (std::size_t i = 0; i < archive.pictures.size(); ++i) {
            const Picture& p = archive.pictures[i];
            const double s = ScaleOf(p);
            const int pw = static_cast<int>(PatternWidth(p) * s), ph = static_cast<int>(PatternHeight(p) * s);
            const int count = p.PatternCount();
            // Each pattern takes its scaled width plus 2 pixels of spacing. For 20 patterns 80
            // wide: (1760 - 32) / 82 = 21, so per_row = min(20, 21) = 20, rows = 1 and w =
            // max(150, 1640) = 1640.
            const int per_row = std::max(1, std::min(count, (kSheetWidth - 2 * kMargin) / (pw + 2)));
            const int rows = (count + per_row - 1) / per_row;
            const int w = std::max(150, per_row * (pw + 2)), h = kLabelHeight + rows * (ph + 2);
            // A cell that would cross the right margin starts a new row below the tallest cell of
            // the current row.
            if (x + w > kSheetWidth - kMargin) {
                x = kMargin;
                y += row_height + kGap;
                row_height = 0;
            }
            std::string label = archive.name + " #" + std::to_string(archive.first_number + static_cast<int>(i)) +
                                " \"" + p.name + "\"";
            std::string size = std::to_string(PatternWidth(p)) + "x" + std::to_string(PatternHeight(p));
            if (count > 1) size += " x" + std::to_string(count);
            // A note for this index replaces the size line, including its pattern count.
            if (i < archive.notes.size()) size = archive.notes[i];
            cells.push_back({&p, label + "\n" + size, s, x, y, w, h});
            x += w + kGap;
            row_height = std::max(row_height, h);
        }
        // Leaves room below the archive's last row before the next heading.
        y += row_height + 2 * kMargin;
    }
    const int height = y;

    Canvas canvas(kSheetWidth, height);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, kSheetWidth, height);
    SetColor(cr, 0x30343C);
    cairo_fill(cr);
    for (const auto& [name, hy] : headings) {
        UseFont(cr, Font::kSansBold, 24);
        DrawText(cr, name, kMargin, hy + 28, 0xFFFFFF);
    }
    // A checkerboard stands for the key colour.
    cairo_surface_t* checker = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    {
        // The checker tile is drawn on its own context: a dark 8 x 8 square with two lighter 4 x 4
        // squares on its diagonal.
        cairo_t* c = cairo_create(checker);
        cairo_rectangle(c, 0, 0, 8, 8);
        cairo_set_source_rgb(c, 0.16, 0.16, 0.2);
        cairo_fill(c);
        cairo_rectangle(c, 0, 0, 4, 4);
        cairo_rectangle(c, 4, 4, 4, 4);
        cairo_set_source_rgb(c, 0.24, 0.24, 0.28);
        cairo_fill(c);
        cairo_destroy(c);
    }
    for (const Placed& cell : cells) {
        const Picture& p = *cell.picture;
        UseFont(cr, Font::kSans, 10);
        const std::size_t nl = cell.label.find('\n');
        DrawText(cr, cell.label.substr(0, nl), cell.x, cell.y + 11, 0xE8E8F0);
        DrawText(cr, cell.label.substr(nl + 1), cell.x, cell.y + 23, 0xA8B0C0);
        const int pw = static_cast<int>(PatternWidth(p) * cell.scale), ph = static_cast<int>(PatternHeight(p) * cell.scale);
        // This must equal the per_row of the layout pass, or patterns would fall outside the cell
        // sized for them.
        const int per_row = std::max(1, std::min(p.PatternCount(), (kSheetWidth - 2 * kMargin) / (pw + 2)));
        for (int k = 0; k < p.PatternCount(); ++k) {
            // Pattern k goes to column k % per_row and row k / per_row. With per_row 20, pattern
            // 22 lands in column 2 of the second row.
            const double px = cell.x + (k % per_row) * (pw + 2), py = cell.y + kLabelHeight + (k / per_row) * (ph + 2);
            cairo_save(cr);
            cairo_rectangle(cr, px, py, pw, ph);
            cairo_pattern_t* pattern = cairo_pattern_create_for_surface(checker);
            // Repeat tiles the 8 x 8 checker over the whole pattern rectangle.
            cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
            cairo_set_source(cr, pattern);
            cairo_fill(cr);
            cairo_pattern_destroy(pattern);
            cairo_restore(cr);
            cairo_save(cr);
            cairo_rectangle(cr, px, py, pw, ph);
            // The clip keeps PaintPicture's drawing inside this pattern's rectangle. cairo_restore
            // drops the clip before the next pattern.
            cairo_clip(cr);
            PaintPicture(cr, p, k, px, py, cell.scale);
            cairo_restore(cr);
        }
    }
    cairo_surface_destroy(checker);

    // Each pixel word holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, and the
    // loop below splits it into three bytes.
    const Picture flat = canvas.Take("sheet", Finish::kOpaque, 0);
    SheetImage image;
    image.width = flat.width;
    image.height = flat.height;
    image.rgb.reserve(flat.rgb.size() * 3);
    for (std::uint32_t px : flat.rgb) {
        image.rgb.push_back(static_cast<std::uint8_t>(px >> 16));
        image.rgb.push_back(static_cast<std::uint8_t>(px >> 8));
        image.rgb.push_back(static_cast<std::uint8_t>(px));
    }
    return image;
}

}  // namespace assetgen
