/*
 * Paints the desktop icon with cairo onto an ARGB surface and encodes it as PNG in memory.
 * MakeIconPng builds the panel outline with RoundedSquare, fills and rims it, adds the infotron
 * and the hero from the shared painting helpers, then streams the PNG through Append into a byte
 * vector.
 */
#include "icon.h"

#include <cairo.h>

#include <cmath>
#include <stdexcept>

#include "paint.h"
#include "props.h"

namespace assetgen {

namespace {

// Stream callback for cairo's PNG writer: each chunk is appended to the vector passed as closure,
// and success is always reported.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// Four quarter arcs, clockwise from the top right corner; the new sub-path keeps any earlier
// current point from being joined to the first arc.
void RoundedSquare(cairo_t* cr, double x, double y, double size, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + size - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + size - r, y + size - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + size - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

}  // namespace

std::vector<std::uint8_t> MakeIconPng() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kIconSize, kIconSize);
    cairo_t* cr = cairo_create(surface);
    const double s = kIconSize;
    // The panel: the dark steel of the game's frames, with a lighter rim.
    RoundedSquare(cr, 4, 4, s - 8, s * 0.16);
    cairo_pattern_t* steel = cairo_pattern_create_linear(0, 0, 0, s);
    cairo_pattern_add_color_stop_rgb(steel, 0, 0.20, 0.22, 0.28);
    cairo_pattern_add_color_stop_rgb(steel, 1, 0.08, 0.09, 0.12);
    cairo_set_source(cr, steel);
    // The fill keeps the path so the rim is stroked along the same outline.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(steel);
    cairo_set_line_width(cr, 3);
    SetColor(cr, 0x5A6272);
    cairo_stroke(cr);
    // An infotron glowing behind the hero's shoulder, the hero looking at it.
    DrawInfotron(cr, s * 0.70, s * 0.32, s * 0.17, 0.4);
    BallPose pose;
    pose.look_x = 0.6;
    pose.look_y = -0.5;
    DrawBall(cr, s * 0.42, s * 0.60, s * 0.56, pose);
    cairo_destroy(cr);
    std::vector<std::uint8_t> png;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, Append, &png);
    // The surface is freed before a failed encoding throws, on both paths.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot encode the icon");
    return png;
}

}  // namespace assetgen
