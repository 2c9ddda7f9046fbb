/*
 * Turns cairo drawings into archive pictures and paints them back. A Canvas owns an ARGB32 image
 * surface and its context, and callers draw through cr(). Take then reads the premultiplied pixels
 * into a Picture: it either blends every pixel onto a matte colour or, when keyed, replaces mostly
 * transparent pixels with the key. DrawStrip and DrawPicture wrap this, and PaintPicture copies
 * one pattern of a finished Picture onto another context.
 */
#include "canvas.h"

#include <stdexcept>
#include <utility>

namespace assetgen {

int Picture::PatternCount() const {
    if (width <= 0 || height <= 0) return 0;
    const int pw = pattern_width > 0 ? pattern_width : width;
    const int ph = pattern_height > 0 ? pattern_height : height;
    // A pattern size of 0 means the whole picture; a picture that is one whole pattern counts 1,
    // otherwise whole patterns across times down, so 160x40 with 40x40 patterns gives 4.
    if (pw == width && ph == height) {
        return 1;
    }
    return (width / pw) * (height / ph);
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // cairo reports a failed surface through its status rather than a null pointer, so the status
    // is checked here.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot create a drawing surface");
    }
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

namespace {

// A colour whose 16-bit form would equal the key's would vanish when drawn; move it one green step away.
std::uint32_t AvoidKey(std::uint32_t rgb) {
    const std::uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    // True when the 5-6-5 form of the colour equals magenta's, that is red and blue in their top 8
    // values and green below 4; for example 0xFF02FF becomes 0xFF08FF.
    if ((r >> 3) == 31 && (g >> 2) == 0 && (b >> 3) == 31) {
        return (r << 16) | (8u << 8) | b;
    }
    return rgb;
}

}  // namespace

Picture Canvas::Take(std::string name, Finish finish, std::uint32_t matte_rgb) const {
    // Pending drawing must be flushed before the raw pixel memory is read.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const std::uint32_t mr = (matte_rgb >> 16) & 0xFF, mg = (matte_rgb >> 8) & 0xFF, mb = matte_rgb & 0xFF;

    Picture picture;
    picture.name = std::move(name);
    picture.width = width_;
    picture.height = height_;
    picture.transparent = finish == Finish::kKeyed;
    picture.rgb.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y) {
        // Rows are addressed by cairo's stride, which may exceed width times four.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t argb = row[x];  // premultiplied
            const std::uint32_t a = argb >> 24;
            std::uint32_t out;
            if (finish == Finish::kKeyed && a < 128) {
                out = kKeyRgb;
            } else {
                const std::uint32_t inv = 255 - a;
                // Premultiplied colour plus the matte weighted by the missing coverage, rounded:
                // with a=128, premultiplied red 64 and a white matte, 64 + (255*127+127)/255 = 64
                // + 127 = 191.
                const std::uint32_t r = ((argb >> 16) & 0xFF) + (mr * inv + 127) / 255;
                const std::uint32_t g = ((argb >> 8) & 0xFF) + (mg * inv + 127) / 255;
                const std::uint32_t b = (argb & 0xFF) + (mb * inv + 127) / 255;
                out = ((r > 255 ? 255 : r) << 16) | ((g > 255 ? 255 : g) << 8) | (b > 255 ? 255 : b);
                if (finish == Finish::kKeyed) {
                    out = AvoidKey(out);
                }
            }
            picture.rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = out;
        }
    }
    return picture;
}

Picture DrawStrip(std::string name, int pattern_width, int pattern_height, int frames, Finish finish,
                  std::uint32_t matte_rgb, const std::function<void(cairo_t*, int)>& draw) {
    Canvas canvas(pattern_width * frames, pattern_height);
    cairo_t* cr = canvas.cr();
    for (int frame = 0; frame < frames; ++frame) {
        // Each frame gets its own save, translation and clip, so whatever draw changes cannot leak
        // into the next frame.
        cairo_save(cr);
        cairo_translate(cr, pattern_width * frame, 0);
        cairo_rectangle(cr, 0, 0, pattern_width, pattern_height);
        cairo_clip(cr);
        draw(cr, frame);
        cairo_restore(cr);
    }
    Picture picture = canvas.Take(std::move(name), finish, matte_rgb);
    // A single frame keeps pattern size 0, which means one whole-picture pattern.
    if (frames > 1) {
        picture.pattern_width = pattern_width;
        picture.pattern_height = pattern_height;
    }
    return picture;
}

Picture DrawPicture(std::string name, int width, int height, Finish finish, std::uint32_t matte_rgb,
                    const std::function<void(cairo_t*)>& draw) {
    Canvas canvas(width, height);
    cairo_save(canvas.cr());
    draw(canvas.cr());
    cairo_restore(canvas.cr());
    return canvas.Take(std::move(name), finish, matte_rgb);
}

void PaintPicture(cairo_t* cr, const Picture& picture, int pattern, double x, double y, double scale) {
    const int pw = picture.pattern_width > 0 ? picture.pattern_width : picture.width;
    const int ph = picture.pattern_height > 0 ? picture.pattern_height : picture.height;
    const int columns = picture.width / pw;
    // Patterns are numbered row by row: with width 160 and pw 40 there are 4 columns, so pattern 5
    // starts at x 40 on the second row.
    const int x0 = (pattern % columns) * pw, y0 = (pattern / columns) * ph;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int row_y = 0; row_y < ph; ++row_y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row_y) * stride);
        for (int xx = 0; xx < pw; ++xx) {
            const std::uint32_t rgb =
                picture.rgb[static_cast<std::size_t>(y0 + row_y) * static_cast<std::size_t>(picture.width) +
                            static_cast<std::size_t>(x0 + xx)];
            // Key pixels become 0, fully transparent; every other pixel gets full alpha, so its
            // colour needs no premultiplying.
            row[xx] = (picture.transparent && rgb == kKeyRgb) ? 0u : (0xFF000000u | rgb);
        }
    }
    // Tells cairo that its memory was written directly, so the new pixels are used when painting.
    cairo_surface_mark_dirty(image);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(image);
}

}  // namespace assetgen
