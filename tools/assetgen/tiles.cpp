/*
 * Paints a level theme's tile set with cairo. Each helper below draws one 40-pixel cell, or one
 * frame of one, and MakeTileSet calls them in a fixed order so each picture's index in the
 * returned vector equals the code in its trailing comment, 0 through 81. Still cells go through
 * DrawPicture and animations through DrawStrip, whose drawing callback takes the frame index.
 * Random generators are seeded from the theme seed, the variant, the frame or fixed constants, so
 * a cell's scatter depends only on those inputs. The two themes differ only in the constant data
 * handed to the same drawing code.
 */
#include "tiles.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "paint.h"
#include "props.h"

namespace assetgen {

namespace {

// This is the cell size in pixels. Most helpers also use the literals 40 and 20 (the cell centre)
// directly, so those must change together with this value.
constexpr int kCell = 40;

using TileDraw = std::function<void(cairo_t*, int)>;

// ---------------------------------------------------------------------------------------------------------------
// Backdrop: a deep gradient with faint traces; it does not scroll, so it holds no grid that the cells could
// slide against.

Picture Backdrop(const TileTheme& t) {
    // The backdrop is one 640 by 480 opaque picture with a matte of 0, not a cell, and it is the
    // only picture drawn outside the 40-pixel grid.
    return DrawPicture("backdrop", 640, 480, Finish::kOpaque, 0, [&](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 640, 480);
        FillVertical(cr, 0, 480, t.back_top, t.back_bottom);
        Random rng(t.seed ^ 0xBAC0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (int i = 0; i < 70; ++i) {
            // Trace starts snap to an 8-pixel grid: a random x of 173 gives round(21.6) * 8 = 176.
            double x = std::round(rng.Range(0, 640) / 8) * 8, y = std::round(rng.Range(0, 480) / 8) * 8;
            cairo_move_to(cr, x, y);
            // The dir index picks from dx/dy below: 0 right, 1 down, 2 left, 3 up, in cairo's
            // y-down space.
            int dir = rng.Int(0, 3);
            const int segments = rng.Int(2, 5);
            for (int s = 0; s < segments; ++s) {
                const double len = rng.Range(20, 90);
                const double dx[] = {1, 0, -1, 0}, dy[] = {0, 1, 0, -1};
                // A bend adds a diagonal step of 0.3 * len before the straight run. Heading right
                // with len 50, it moves 15 right and 15 up, then 50 right.
                if (rng.Uniform() < 0.5) {  // a 45 degree bend
                    x += (dx[dir] + dy[dir]) * len * 0.3;
                    y += (dy[dir] - dx[dir]) * len * 0.3;
                    cairo_line_to(cr, x, y);
                }
                x += dx[dir] * len;
                y += dy[dir] * len;
                cairo_line_to(cr, x, y);
                // Adding 1 turns a quarter clockwise on screen and adding 3 turns
                // counter-clockwise, so a trace never doubles back or runs straight on.
                dir = (dir + (rng.Uniform() < 0.5 ? 1 : 3)) % 4;
            }
            // Each trace is stroked on its own, and the dot marks where it ended.
            cairo_set_line_width(cr, 1.5);
            SetColor(cr, t.back_trace, 0.28);
            cairo_stroke(cr);
            cairo_arc(cr, x, y, 2.5, 0, 2 * kPi);
            SetColor(cr, t.back_trace, 0.45);
            cairo_fill(cr);
        }
        for (int i = 0; i < 120; ++i) {  // distant lights
            const double x = rng.Range(0, 640), y = rng.Range(0, 480);
            Glow(cr, x, y, rng.Range(1.5, 4), Lighten(t.back_trace, 0.5), rng.Range(0.08, 0.3));
        }
        // The vignette is clear inside radius 150 and darkens to 45 percent black at radius 420.
        // The corners lie 400 from the centre, so they get nearly the full shade.
        cairo_pattern_t* vignette = cairo_pattern_create_radial(320, 240, 150, 320, 240, 420);
        AddStop(vignette, 0, 0x000000, 0);
        AddStop(vignette, 1, 0x000000, 0.45);
        cairo_rectangle(cr, 0, 0, 640, 480);
        cairo_set_source(cr, vignette);
        cairo_fill(cr);
        cairo_pattern_destroy(vignette);
    });
}

// ---------------------------------------------------------------------------------------------------------------
// The level's frame: heavy plates with a groove along the border and bolts.

void Bolt(cairo_t* cr, double x, double y, double r, std::uint32_t base) {
    // A shadow disc offset down and right is filled first, so the sphere appears to sit on the
    // plate.
    cairo_arc(cr, x + 0.6, y + 0.8, r, 0, 2 * kPi);
    SetColor(cr, 0x000000, 0.45);
    cairo_fill(cr);
    Sphere(cr, x, y, r, base);
}

// A line cut into metal: a dark groove with a lit lip beside it, offset towards the light.
void EngravedLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, std::uint32_t dark,
                  double lip_dx, double lip_dy, double lip_width, std::uint32_t light, double lip_alpha) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width);
    SetColor(cr, dark);
    cairo_stroke(cr);
    cairo_move_to(cr, x0 + lip_dx, y0 + lip_dy);
    cairo_line_to(cr, x1 + lip_dx, y1 + lip_dy);
    cairo_set_line_width(cr, lip_width);
    SetColor(cr, light, lip_alpha);
    cairo_stroke(cr);
}

// The code follows the frame_names order in MakeTileSet: 1 top-left, 2 top-right, 3 horizontal, 4
// vertical, 5 bottom-left, 6 bottom-right.
void FramePiece(cairo_t* cr, const TileTheme& t, int code) {
    BevelPlate(cr, 0, 0, kCell, kCell, 2, t.frame, 3);
    const std::uint32_t groove = Darken(t.frame, 0.55);
    const std::uint32_t lip = Lighten(t.frame, 0.35);
    auto channel = [&](double x0, double y0, double x1, double y1) {
        // The lip is offset 2.5 downward, so it shows along the lower side of the 6-wide groove.
        EngravedLine(cr, x0, y0, x1, y1, 6, groove, 0.5, 2.5, 1, lip, 0.6);
    };
    switch (code) {
        case 3: channel(0, 20, 40, 20); Bolt(cr, 8, 8, 2.2, t.frame); Bolt(cr, 32, 32, 2.2, t.frame); break;
        case 4: channel(20, 0, 20, 40); Bolt(cr, 8, 32, 2.2, t.frame); Bolt(cr, 32, 8, 2.2, t.frame); break;
        default: {
            // Corners: the two channels meet in a round boss.
            const double hx = (code == 1 || code == 5) ? 40 : 0;
            const double vy = (code == 1 || code == 2) ? 40 : 0;
            channel(20, 20, hx, 20);
            channel(20, 20, 20, vy);
            cairo_arc(cr, 20, 20, 8, 0, 2 * kPi);
            SetColor(cr, groove);
            cairo_fill(cr);
            Bolt(cr, 20, 20, 5.5, t.frame);
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Walls.

// Solid metal: bevelled plates in many cuts, all of them clearly whole and riveted.
void SolidWall(cairo_t* cr, const TileTheme& t, int variant) {
    // The tint steps through 0, 0.18 and 0.36 with variant % 3, while the pattern below follows
    // variant % 9.
    const std::uint32_t base = Mix(t.solid, t.solid_trim, (variant % 3) * 0.18);
    BevelPlate(cr, 0, 0, kCell, kCell, 1.5, base, 3.5);
    const std::uint32_t dark = Darken(base, 0.5), light = Lighten(base, 0.4);
    // One bolt is placed at `inset` from each of the four corners.
    auto rivets = [&](double inset) {
        for (double x : {inset, 40 - inset})
            for (double y : {inset, 40 - inset}) Bolt(cr, x, y, 1.9, base);
    };
    auto groove = [&](double x0, double y0, double x1, double y1) {
        EngravedLine(cr, x0, y0, x1, y1, 1.6, dark, 1, 1, 0.8, light, 0.7);
    };
    switch (variant % 9) {
        case 0: rivets(7); break;
        case 1:  // cross brace
            groove(8, 8, 32, 32);
            groove(32, 8, 8, 32);
            rivets(6);
            break;
        case 2:  // louvres
            // Five grooves are cut at y = 9, 14.5, 20, 25.5 and 31.
            for (int i = 0; i < 5; ++i) groove(9, 9 + i * 5.5, 31, 9 + i * 5.5);
            break;
        case 3:  // inset panel
            RoundedRect(cr, 9, 9, 22, 22, 2);
            SetColor(cr, dark, 0.7);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            RoundedRect(cr, 10, 10, 22, 22, 2);
            SetColor(cr, light, 0.5);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
            Bolt(cr, 20, 20, 3, base);
            break;
        case 4:  // tread plate
            // A 4 by 4 checker of small bars alternates between +45 and -45 degrees. Cairo keeps
            // each path in device space, so the fill after cairo_restore still uses the rotated
            // shape.
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) {
                    cairo_save(cr);
                    cairo_translate(cr, 8.5 + x * 7.7, 8.5 + y * 7.7);
                    cairo_rotate(cr, ((x + y) % 2 ? 1 : -1) * kPi / 4);
                    RoundedRect(cr, -3, -1, 6, 2, 1);
                    cairo_restore(cr);
                    SetColor(cr, light, 0.8);
                    cairo_fill(cr);
                }
            break;
        case 5: {  // horizontal pipe over the plate
            // The pipe gets a top-to-bottom gradient, dark then lit at 0.3, and two collars at x =
            // 6 and 34 are drawn over it.
            cairo_rectangle(cr, 0, 13, 40, 14);
            cairo_pattern_t* pipe = cairo_pattern_create_linear(0, 13, 0, 27);
            AddStop(pipe, 0, dark);
            AddStop(pipe, 0.3, Lighten(base, 0.6));
            AddStop(pipe, 1, Darken(base, 0.7));
            cairo_set_source(cr, pipe);
            cairo_fill(cr);
            cairo_pattern_destroy(pipe);
            for (double x : {6.0, 34.0}) {
                cairo_rectangle(cr, x - 2.5, 11, 5, 18);
                SetColor(cr, Darken(base, 0.25));
                cairo_fill(cr);
            }
            break;
        }
        case 6: {  // vertical pipe
            cairo_rectangle(cr, 13, 0, 14, 40);
            cairo_pattern_t* pipe = cairo_pattern_create_linear(13, 0, 27, 0);
            AddStop(pipe, 0, dark);
            AddStop(pipe, 0.3, Lighten(base, 0.6));
            AddStop(pipe, 1, Darken(base, 0.7));
            cairo_set_source(cr, pipe);
            cairo_fill(cr);
            cairo_pattern_destroy(pipe);
            for (double y : {6.0, 34.0}) {
                cairo_rectangle(cr, 11, y - 2.5, 18, 5);
                SetColor(cr, Darken(base, 0.25));
                cairo_fill(cr);
            }
            break;
        }
        case 7:  // vent grille
            RoundedRect(cr, 8, 8, 24, 24, 3);
            SetColor(cr, Darken(base, 0.75));
            cairo_fill(cr);
            for (int i = 0; i < 4; ++i) {
                cairo_rectangle(cr, 10, 10.5 + i * 5.5, 20, 2.2);
                SetColor(cr, light, 0.75);
                cairo_fill(cr);
            }
            break;
        default:  // split plate
            groove(20, 4, 20, 36);
            rivets(6);
            break;
    }
}

// Breakable: blocks of masonry with mortar seams and cracks.
void BreakableWall(cairo_t* cr, const TileTheme& t, int variant) {
    // The generator is seeded from the theme seed and the variant, so each variant gets its own
    // block shades, speckles and cracks.
    Random rng(t.seed * 31 + static_cast<std::uint64_t>(variant) * 977);
    // The mortar colour fills the whole cell first and shows through the gaps the inset blocks
    // leave.
    cairo_rectangle(cr, 0, 0, kCell, kCell);
    SetColor(cr, t.mortar);
    cairo_fill(cr);
    const int layout = variant % 4;
    // The tint steps by 0.12 with variant % 5 (0 to 0.48), independent of the layout chosen by
    // variant % 4.
    const std::uint32_t base = Mix(t.brick, Lighten(t.brick, 0.3), (variant % 5) * 0.12);
    auto block = [&](double x, double y, double w, double h) {
        const std::uint32_t c = Mix(base, Darken(base, 0.3), rng.Uniform() * 0.6);
        // Each block is inset 0.8 on every side, which leaves 1.6-pixel seams between neighbours.
        BevelPlate(cr, x + 0.8, y + 0.8, w - 1.6, h - 1.6, 1.2, c, 1.6);
        // Speckles.
        for (int i = 0; i < 5; ++i) {
            cairo_arc(cr, x + rng.Range(2, w - 2), y + rng.Range(2, h - 2), rng.Range(0.4, 0.9), 0, 2 * kPi);
            SetColor(cr, Darken(c, 0.5), 0.6);
            cairo_fill(cr);
        }
    };
    switch (layout) {
        case 0:  // running bond
            for (int row = 0; row < 4; ++row) {
                // Odd rows start at x = -10 and place blocks at -10, 10 and 30, so half-blocks
                // fall at both edges.
                const double off = (row % 2) ? -10 : 0;
                for (double x = off; x < 40; x += 20) block(x, row * 10, 20, 10);
            }
            break;
        case 1:  // big blocks
            block(0, 0, 24, 20);
            block(24, 0, 16, 20);
            block(0, 20, 14, 20);
            block(14, 20, 26, 20);
            break;
        case 2:  // stacked stones
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col) block(col * 13.33, row * 13.33, 13.33, 13.33);
            break;
        default:  // tall bricks
            for (int col = 0; col < 4; ++col) {
                const double off = (col % 2) ? -10 : 0;
                // The same half offset as the running bond is applied to columns instead of rows.
                for (double y = off; y < 40; y += 20) block(col * 10, y, 10, 20);
            }
            break;
    }
    // Cracks: a branching dark line with a lit edge, the sign that a blast will break it.
    const int cracks = 1 + variant % 2;
    for (int c = 0; c < cracks; ++c) {
        // A crack starts near the top and drops 4 to 8 pixels on each of five steps, so it ends
        // between y = 22 and y = 50. It can drift up to 30 pixels sideways.
        double x = rng.Range(6, 34), y = rng.Range(2, 10);
        cairo_move_to(cr, x, y);
        for (int s = 0; s < 5; ++s) {
            x += rng.Range(-6, 6);
            y += rng.Range(4, 8);
            cairo_line_to(cr, x, y);
        }
        cairo_set_line_width(cr, 1.4);
        SetColor(cr, Darken(t.mortar, 0.6), 0.95);
        cairo_stroke(cr);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Circuit boards (soil the player digs).

void CircuitBoard(cairo_t* cr, const TileTheme& t, int kind) {
    // The kind indexes t.circuit, so it must be 0, 1 or 2.
    const std::uint32_t base = t.circuit[kind];
    const std::uint32_t trace = Lighten(base, 0.45);
    const std::uint32_t pad = kind == 2 ? 0xFFE9A0 : 0xE8D070;
    RoundedRect(cr, 0.5, 0.5, 39, 39, 3);
    FillVertical(cr, 0, 40, Lighten(base, 0.08), Darken(base, 0.35));
    RoundedRect(cr, 0.5, 0.5, 39, 39, 3);
    cairo_set_line_width(cr, 1.0);
    SetColor(cr, Darken(base, 0.6));
    cairo_stroke(cr);
    // A lighter line along the left and top edges gives a lit bevel. It keeps the 1.0 width set
    // for the outline.
    cairo_move_to(cr, 2, 38);
    cairo_line_to(cr, 2, 2);
    cairo_line_to(cr, 38, 2);
    SetColor(cr, Lighten(base, 0.35), 0.7);
    cairo_stroke(cr);

    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A via is a pad disc with a dark hole of 45 percent of its radius.
    auto via = [&](double x, double y, double r) {
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        SetColor(cr, pad);
        cairo_fill(cr);
        cairo_arc(cr, x, y, r * 0.45, 0, 2 * kPi);
        SetColor(cr, Darken(base, 0.6));
        cairo_fill(cr);
    };
    // The points are x,y pairs, at least one. The path is stroked 1.2 wider in a dark colour with
    // cairo_stroke_preserve, then at its own width in the trace colour, which leaves a dark rim.
    auto line = [&](std::initializer_list<double> pts, double width) {
        auto it = pts.begin();
        cairo_move_to(cr, it[0], it[1]);
        for (std::size_t i = 2; i + 1 < pts.size(); i += 2) cairo_line_to(cr, it[i], it[i + 1]);
        cairo_set_line_width(cr, width + 1.2);
        SetColor(cr, Darken(base, 0.55), 0.8);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, width);
        SetColor(cr, trace);
        cairo_stroke(cr);
    };
    if (t.hex_boards) {
        // Honeycomb cells etched into the board.
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) {
                // Odd rows shift 5 to the right and rows sit 9.5 apart. Vertices start at 30
                // degrees and step by 60, which gives hexagons with a point at top and bottom.
                const double cx = 5 + col * 10 + (row % 2) * 5, cy = 5 + row * 9.5;
                // A new sub-path keeps each hexagon from being joined to the previous one by a
                // line.
                cairo_new_sub_path(cr);
                for (int k = 0; k < 6; ++k) {
                    const double a = kPi / 6 + k * kPi / 3;
                    cairo_line_to(cr, cx + 4.3 * std::cos(a), cy + 4.3 * std::sin(a));
                }
                cairo_close_path(cr);
                SetColor(cr, Darken(base, 0.55), 0.9);
                cairo_set_line_width(cr, 1.4);
                cairo_stroke_preserve(cr);
                SetColor(cr, Lighten(base, 0.25), 0.25);
                cairo_fill(cr);
            }
    }
    switch (kind) {
        case 0:  // A: traces around a chip
            // Four traces run from edge vias inward toward the 14 by 14 chip at 13..27.
            line({4, 10, 12, 10, 16, 14}, 1.8);
            line({4, 30, 10, 30, 14, 26}, 1.8);
            line({36, 8, 28, 8, 25, 12}, 1.8);
            line({36, 32, 30, 32, 26, 28}, 1.8);
            RoundedRect(cr, 13, 13, 14, 14, 1.5);
            FillVertical(cr, 13, 27, 0x3A3F48, 0x15181E);
            // Three pins above and three below are filled together in one fill.
            for (int i = 0; i < 3; ++i) {
                cairo_rectangle(cr, 14.5 + i * 4.3, 10.5, 2, 2.5);
                cairo_rectangle(cr, 14.5 + i * 4.3, 27, 2, 2.5);
            }
            SetColor(cr, 0xD8D8E0);
            cairo_fill(cr);
            Glow(cr, 17, 17, 2.5, 0xFFFFFF, 0.35);
            // Vias are drawn last so they cover the trace ends.
            via(4, 10, 2.2);
            via(4, 30, 2.2);
            via(36, 8, 2.2);
            via(36, 32, 2.2);
            break;
        case 1:  // B: a bus of parallel traces with resistors
            // The traces sit at y = 7, 15.5, 24 and 32.5, and the vias below land on their ends,
            // alternating sides.
            for (int i = 0; i < 4; ++i) line({5, 7.0 + i * 8.5, 35, 7.0 + i * 8.5}, 1.4);
            for (int i = 0; i < 2; ++i) {
                // The two resistors sit at (12, 11) and (26, 28). The middle one of each
                // resistor's three bands gets the different colour.
                const double x = 12 + i * 14, y = 11 + i * 17;
                RoundedRect(cr, x - 5, y - 2.5, 10, 5, 2.5);
                FillVertical(cr, y - 2.5, y + 2.5, 0xE8D8B0, 0x9A8A60);
                for (int b = 0; b < 3; ++b) {
                    cairo_rectangle(cr, x - 3 + b * 2.3, y - 2.5, 1.2, 5);
                    SetColor(cr, b == 1 ? 0xC03020 : 0x402010);
                    cairo_fill(cr);
                }
            }
            via(5, 7, 1.8);
            via(35, 15.5, 1.8);
            via(5, 24, 1.8);
            via(35, 32.5, 1.8);
            break;
        default:  // C: rings of vias around a capacitor
            line({20, 20, 6, 6}, 1.6);
            line({20, 20, 34, 6}, 1.6);
            line({20, 20, 34, 34}, 1.6);
            line({20, 20, 6, 34}, 1.6);
            // Eight vias stand on a ring of radius 12, one every 45 degrees.
            for (int k = 0; k < 8; ++k) {
                const double a = k * kPi / 4;
                via(20 + 12 * std::cos(a), 20 + 12 * std::sin(a), 1.7);
            }
            cairo_arc(cr, 20, 20, 6.5, 0, 2 * kPi);
            SetColor(cr, 0x20242C);
            cairo_fill(cr);
            Sphere(cr, 20, 20, 5.5, 0x7A8090);
            cairo_move_to(cr, 16.5, 20);
            cairo_line_to(cr, 23.5, 20);
            cairo_set_line_width(cr, 1);
            SetColor(cr, 0x20242C);
            cairo_stroke(cr);
            break;
    }
}

// A board being eaten: what is left of it, with sparks along the edge that is being eaten.
void EatenBoard(cairo_t* cr, const TileTheme& t, int kind, int direction, int frame) {
    // Frames run 0 to 19 (a strip of 20), so f goes from 1/21 to 20/21 and the board is never
    // whole or gone. Frame 9 gives f ≈ 0.476 and cut ≈ 19.05.
    const double f = (frame + 1) / 21.0;  // share eaten
    const double cut = 40 * f;
    double x = 0, y = 0, w = 40, h = 40;
    double ex0 = 0, ey0 = 0, ex1 = 0, ey1 = 0;
    // The direction order matches dir_names in MakeTileSet. Direction 0 keeps the part from x =
    // cut to 40, and its bitten edge is the vertical line at x = cut.
    switch (direction) {
        case 0: x = cut; w = 40 - cut; ex0 = ex1 = cut; ey1 = 40; break;           // eaten moving right
        case 1: w = 40 - cut; ex0 = ex1 = 40 - cut; ey1 = 40; break;               // moving left
        case 2: h = 40 - cut; ey0 = ey1 = 40 - cut; ex1 = 40; break;               // moving up
        default: y = cut; h = 40 - cut; ey0 = ey1 = cut; ex1 = 40; break;          // moving down
    }
    // The clip is wrapped in save and restore so the glowing edge and sparks drawn afterwards are
    // not clipped.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    CircuitBoard(cr, t, kind);
    cairo_restore(cr);
    // The bitten edge glows and throws sparks.
    cairo_move_to(cr, ex0, ey0);
    cairo_line_to(cr, ex1, ey1);
    cairo_set_line_width(cr, 2.0);
    // The edge fades as more is eaten, its alpha falling from about 0.88 to about 0.47.
    SetColor(cr, Lighten(t.circuit[kind], 0.75), 0.9 * (1 - f * 0.5));
    cairo_stroke(cr);
    // The seed comes from frame, direction and kind, and each spark sits at a random point along
    // the bitten edge.
    Random rng(static_cast<std::uint64_t>(frame * 7 + direction * 131 + kind * 17));
    for (int i = 0; i < 4; ++i) {
        const double s = rng.Uniform();
        const double px = ex0 + (ex1 - ex0) * s, py = ey0 + (ey1 - ey0) * s;
        Glow(cr, px, py, rng.Range(2, 4), 0xFFF4C0, 0.8);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Items and machines.

void SoftGround(cairo_t* cr, const TileTheme& t) {
    Random rng(t.seed ^ 0x50F7);
    cairo_rectangle(cr, 0, 0, 40, 40);
    FillVertical(cr, 0, 40, Lighten(t.soft, 0.06), Darken(t.soft, 0.2));
    for (int i = 0; i < 70; ++i) {
        const double x = rng.Range(1, 39), y = rng.Range(1, 39), r = rng.Range(0.6, 1.9);
        const std::uint32_t c = Mix(Darken(t.soft, 0.5), Lighten(t.soft, 0.45), rng.Uniform());
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        SetColor(cr, c, 0.9);
        cairo_fill(cr);
    }
}

void RepellerTile(cairo_t* cr, int throw_dir) {
    // throw_dir: 0 right, 1 up, 2 down, 3 left. Drawn for "right", then turned.
    const double angle[] = {0, -kPi / 2, kPi / 2, kPi};
    cairo_translate(cr, 20, 20);
    cairo_rotate(cr, angle[throw_dir]);
    cairo_translate(cr, -20, -20);
    // Spring plate on the left, chevrons showing the throw.
    BevelPlate(cr, 2, 2, 36, 36, 5, 0x5A2A4A, 2.5);
    // Four zigzag springs, at x = 9, 12.2, 15.4 and 18.6, build one path that is stroked once.
    for (int i = 0; i < 4; ++i) {
        const double x = 9 + i * 3.2;
        cairo_move_to(cr, x, 8);
        cairo_line_to(cr, x + 1.6, 12);
        cairo_line_to(cr, x, 16);
        cairo_line_to(cr, x + 1.6, 20);
        cairo_line_to(cr, x, 24);
        cairo_line_to(cr, x + 1.6, 28);
        cairo_line_to(cr, x, 32);
    }
    cairo_set_line_width(cr, 1.2);
    SetColor(cr, 0xC0C4CC);
    cairo_stroke(cr);
    RoundedRect(cr, 4.5, 6, 4, 28, 1.5);
    SetColor(cr, 0xE8E8F0);
    cairo_fill(cr);
    // Two chevrons point right at x = 22 and 29, and the outer one is brighter.
    for (int i = 0; i < 2; ++i) {
        const double x = 22 + i * 7;
        cairo_move_to(cr, x, 11);
        cairo_line_to(cr, x + 7, 20);
        cairo_line_to(cr, x, 29);
        cairo_set_line_width(cr, 3.2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        SetColor(cr, i == 1 ? 0xFF5AA0 : 0xC03070);
        cairo_stroke(cr);
    }
    Glow(cr, 33, 20, 6, 0xFF80C0, 0.5);
}

void ExplosiveCrate(cairo_t* cr) {
    BevelPlate(cr, 2, 2, 36, 36, 2.5, kWarningOrange, 3);
    // Planks and braces.
    cairo_set_line_width(cr, 1.2);
    SetColor(cr, 0x8A3A00, 0.8);
    for (double y : {13.0, 27.0}) {
        cairo_move_to(cr, 5, y);
        cairo_line_to(cr, 35, y);
    }
    cairo_stroke(cr);
    // Warning mark: a black triangle with an exclamation point.
    cairo_move_to(cr, 20, 9);
    cairo_line_to(cr, 31, 29);
    cairo_line_to(cr, 9, 29);
    cairo_close_path(cr);
    SetColor(cr, 0x1A1008);
    cairo_fill(cr);
    cairo_move_to(cr, 20, 12.5);
    cairo_line_to(cr, 28.2, 27.3);
    cairo_line_to(cr, 11.8, 27.3);
    cairo_close_path(cr);
    SetColor(cr, 0xFFD24A);
    cairo_fill(cr);
    RoundedRect(cr, 18.8, 16.5, 2.4, 6.5, 1.2);
    cairo_new_sub_path(cr);  // the dot stands apart from the bar
    cairo_arc(cr, 20, 25, 1.3, 0, 2 * kPi);
    SetColor(cr, 0x1A1008);
    cairo_fill(cr);
}

void ExplosiveBarrel(cairo_t* cr) {
    // A standing drum: rounded sides, rims, a flame mark.
    RoundedRect(cr, 7, 3, 26, 35, 6);
    cairo_pattern_t* drum = cairo_pattern_create_linear(7, 0, 33, 0);
    AddStop(drum, 0, 0x7A3000);
    AddStop(drum, 0.3, 0xFFB060);
    AddStop(drum, 0.55, kWarningOrange);
    AddStop(drum, 1, 0x5A2000);
    cairo_set_source(cr, drum);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(drum);
    cairo_set_line_width(cr, 1.0);
    SetColor(cr, 0x2A1000);
    cairo_stroke(cr);
    for (double y : {9.0, 31.0}) {
        cairo_rectangle(cr, 7, y - 1.2, 26, 2.4);
        SetColor(cr, 0x3A1800, 0.8);
        cairo_fill(cr);
    }
    cairo_save(cr);
    // The unit circle is squashed to 0.28 of its height to make the drum top, a 24 by 6.72
    // ellipse. The path keeps that shape after the restore, and the fill uses it.
    cairo_translate(cr, 20, 4.5);
    cairo_scale(cr, 1, 0.28);
    cairo_arc(cr, 0, 0, 12, 0, 2 * kPi);
    cairo_restore(cr);
    SetColor(cr, 0xFFC080);
    cairo_fill(cr);
    // Flame mark on a black diamond.
    cairo_move_to(cr, 20, 12);
    cairo_line_to(cr, 28, 20);
    cairo_line_to(cr, 20, 28);
    cairo_line_to(cr, 12, 20);
    cairo_close_path(cr);
    SetColor(cr, 0x1A1008);
    cairo_fill(cr);
    cairo_move_to(cr, 20, 14.5);
    cairo_curve_to(cr, 25, 19, 24, 25, 20, 25);
    cairo_curve_to(cr, 16, 25, 15, 20, 18.5, 17.5);
    cairo_curve_to(cr, 18.5, 20, 20, 20.5, 20, 14.5);
    SetColor(cr, 0xFFD24A);
    cairo_fill(cr);
}

// The first enemy kind: twin curved blades around a glowing eye. Frame k faces up turned k eighths
// counter-clockwise.
void BladeEnemy(cairo_t* cr, int frame) {
    cairo_translate(cr, 20, 20);
    // Frames 0 to 7 (a strip of 8) each turn a further eighth.
    cairo_rotate(cr, -frame * kPi / 4);
    Glow(cr, 0, 0, 19, 0xFF3030, 0.35);
    // Side -1 and side +1 draw mirrored blades. The steel gradient is made and freed once per
    // blade.
    for (int side = -1; side <= 1; side += 2) {
        // A sickle from the hub to a point ahead, its sharp edge facing out.
        cairo_move_to(cr, side * 2.0, 6);
        cairo_curve_to(cr, side * 19.0, 7, side * 19.0, -10, side * 3.0, -19);
        cairo_curve_to(cr, side * 11.0, -8, side * 10.0, -1, side * 1.0, 0);
        cairo_close_path(cr);
        cairo_pattern_t* steel = cairo_pattern_create_linear(-14, -18, 14, 10);
        AddStop(steel, 0, 0xFFFFFF);
        AddStop(steel, 0.4, 0xC8D4E4);
        AddStop(steel, 1, 0x56647A);
        cairo_set_source(cr, steel);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(steel);
        cairo_set_line_width(cr, 1.3);
        SetColor(cr, 0x10141C);
        cairo_stroke(cr);
        // The honed edge catches the light.
        cairo_move_to(cr, side * 4.0, 6.5);
        cairo_curve_to(cr, side * 17.5, 6, side * 17.5, -9, side * 3.5, -17.5);
        cairo_set_line_width(cr, 1.0);
        SetColor(cr, 0xFFFFFF, 0.8);
        cairo_stroke(cr);
    }
    // A stubby tail behind, in the body's dark steel.
    cairo_move_to(cr, -4.5, 9);
    cairo_line_to(cr, 0, 15);
    cairo_line_to(cr, 4.5, 9);
    cairo_close_path(cr);
    SetColor(cr, 0x3A4254);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    SetColor(cr, 0x10141C);
    cairo_stroke(cr);
    // The hub is drawn after the blades and tail so it covers their roots.
    cairo_arc(cr, 0, 3, 8, 0, 2 * kPi);
    SetColor(cr, 0x10141C);
    cairo_fill(cr);
    Sphere(cr, 0, 3, 7, 0x3A4254);
    // The eye looks ahead, between the blade tips.
    Glow(cr, 0, -0.5, 7, 0xFF2A2A, 1.0);
    cairo_arc(cr, 0, -0.5, 2.4, 0, 2 * kPi);
    SetColor(cr, 0xFFF0E0);
    cairo_fill(cr);
}

// The second kind: a crackling ball of electricity.
void SparkEnemy(cairo_t* cr) {
    Glow(cr, 20, 20, 19, 0x4080FF, 0.55);
    // A fixed seed, not the theme's, is used, so the ball is the same in both themes.
    Random rng(0x5EA4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int ray = 0; ray < 9; ++ray) {
        // Nine rays are spaced evenly with up to 0.2 radians of jitter. Each ray takes four steps
        // of 4.3 out to radius 17.2 and bends up to 0.45 radians per step.
        double a = ray * 2 * kPi / 9 + rng.Range(-0.2, 0.2);
        double x = 20, y = 20;
        cairo_move_to(cr, x, y);
        for (int s = 1; s <= 4; ++s) {
            const double d = s * 4.3;
            a += rng.Range(-0.45, 0.45);
            x = 20 + d * std::cos(a);
            y = 20 + d * std::sin(a);
            cairo_line_to(cr, x, y);
        }
        cairo_set_line_width(cr, 3.2);
        SetColor(cr, 0x6A9AFF, 0.6);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 1.3);
        SetColor(cr, 0xF0F8FF);
        cairo_stroke(cr);
    }
    Glow(cr, 20, 20, 10, 0xFFFFFF, 1.0);
    Sphere(cr, 20, 20, 5.5, 0xFFF6A0);
}

// Ports: a ring gate with chevrons streaming the way through. direction: 0 right, 1 down, 2 left, 3 up.
void PortTile(cairo_t* cr, int direction, int frame) {
    cairo_translate(cr, 20, 20);
    // Quarter turns clockwise on screen give 0 right, 1 down, 2 left and 3 up, matching
    // port_names.
    cairo_rotate(cr, direction * kPi / 2);
    cairo_translate(cr, -20, -20);
    RoundedRect(cr, 2, 2, 36, 36, 9);
    SetColor(cr, 0x08101C, 0.85);
    cairo_fill(cr);
    RoundedRect(cr, 2.5, 2.5, 35, 35, 9);
    cairo_set_line_width(cr, 3);
    cairo_pattern_t* ring = cairo_pattern_create_linear(0, 0, 40, 40);
    AddStop(ring, 0, 0xB0F0FF);
    AddStop(ring, 1, 0x1A6A9A);
    cairo_set_source(cr, ring);
    cairo_stroke(cr);
    cairo_pattern_destroy(ring);
    cairo_save(cr);
    RoundedRect(cr, 4, 4, 32, 32, 8);
    cairo_clip(cr);
    for (int i = -1; i < 3; ++i) {
        // Chevrons advance 2.5 per frame. Over the 4 frames that makes 10, exactly the spacing, so
        // the strip loops without a jump. The i = -1 chevron starts at x = -4 and slides in from
        // the left.
        const double x = 6 + i * 10 + frame * 2.5;
        // Brightness rises from 0.35 at x = 2 to 1.0 at x = 28, so chevrons light up as they pass
        // through.
        const double bright = 0.35 + 0.65 * std::clamp((x - 2) / 26.0, 0.0, 1.0);
        cairo_move_to(cr, x, 10);
        cairo_line_to(cr, x + 8, 20);
        cairo_line_to(cr, x, 30);
        cairo_set_line_width(cr, 4);
        SetColor(cr, Mix(0x1A6AB0, 0x9AF4FF, bright));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void DetonatorTile(cairo_t* cr, int kind) {
    // kind 0: any side; 1: pressed from above, once; 2: used up.
    BevelPlate(cr, 3, 14, 34, 24, 3, kind == 2 ? 0x4A4E58 : 0x5A6272, 2.5);
    const bool used = kind == 2;
    const std::uint32_t button = kind == 0 ? 0xE02020 : (kind == 1 ? 0xF0C020 : 0x6A5A50);
    // Plunger.
    const double top = used ? 10 : 4;
    cairo_rectangle(cr, 18, top + 4, 4, 14 - top + 4);
    SetColor(cr, 0xA0A8B8);
    cairo_fill(cr);
    RoundedRect(cr, 10, top, 20, 6, 3);
    FillVertical(cr, top, top + 6, Lighten(button, 0.4), Darken(button, 0.4));
    if (!used) Glow(cr, 20, top + 2, 8, button, 0.35);
    // Wires out of the box.
    cairo_move_to(cr, 6, 30);
    cairo_curve_to(cr, 2, 33, 2, 37, 0, 38);
    cairo_move_to(cr, 34, 30);
    cairo_curve_to(cr, 38, 33, 38, 37, 40, 38);
    cairo_set_line_width(cr, 1.6);
    SetColor(cr, used ? 0x505050 : 0xE04020);
    cairo_stroke(cr);
    UseFont(cr, Font::kSansBold, 9);
    // The label shows "1x" for the one-time detonator, "--" when used, and "TNT" otherwise.
    DrawTextCentered(cr, kind == 1 ? "1x" : (used ? "--" : "TNT"), 20, 32, used ? 0x9098A0 : 0xFFFFFF);
}

void ExitTile(cairo_t* cr) {
    BevelPlate(cr, 1, 1, 38, 38, 3, 0x6A7890, 3);
    RoundedRect(cr, 5, 5, 30, 22, 3);
    SetColor(cr, 0x051008);
    cairo_fill(cr);
    RoundedRect(cr, 6, 6, 28, 20, 2.5);
    cairo_pattern_t* screen = cairo_pattern_create_radial(20, 16, 2, 20, 16, 18);
    AddStop(screen, 0, 0x1E6A3A);
    AddStop(screen, 1, 0x082010);
    cairo_set_source(cr, screen);
    cairo_fill(cr);
    cairo_pattern_destroy(screen);
    UseFont(cr, Font::kSansBold, 9.5);
    Glow(cr, 20, 16, 11, 0x60FF90, 0.35);
    DrawTextCentered(cr, "EXIT", 20, 19.5, 0xB8FFC8);
    // Three faint dark bands are laid over the text.
    for (int i = 0; i < 3; ++i) {  // scan lines
        cairo_rectangle(cr, 6, 9 + i * 6, 28, 0.8);
        SetColor(cr, 0x000000, 0.25);
        cairo_fill(cr);
    }
    // Keyboard.
    for (int i = 0; i < 5; ++i) {
        RoundedRect(cr, 7 + i * 5.4, 30, 4.2, 3, 0.8);
        SetColor(cr, 0xD0D6E0);
        cairo_fill(cr);
    }
    Glow(cr, 33, 34.5, 2.5, 0x40FF60, 0.9);
}

// Zapper: two electrodes; frames 2..5 arc between them (deadly), 6 and 7 rest (passable), 0 and 1 charge.
void ZapperTile(cairo_t* cr, int frame) {
    for (double y : {0.0, 31.0}) {
        BevelPlate(cr, 6, y, 28, 9, 2, 0x586070, 2);
        Bolt(cr, 20, y + 4.5, 2.6, 0x9098A8);
    }
    const bool live = frame >= 2 && frame <= 5;
    // Charge is 0.35 on frame 0, 0.7 on frame 1, 1 on frames 2 to 5, and 0 on frames 6 and 7. At 0
    // the electrodes get only a small dim glow.
    const double charge = frame == 0 ? 0.35 : (frame == 1 ? 0.7 : (live ? 1.0 : 0.0));
    if (charge > 0) {
        Glow(cr, 20, 8, 7 + 4 * charge, 0x60C0FF, 0.6 * charge);
        Glow(cr, 20, 32, 7 + 4 * charge, 0x60C0FF, 0.6 * charge);
    } else {
        Glow(cr, 20, 8, 3, 0x305070, 0.5);
        Glow(cr, 20, 32, 3, 0x305070, 0.5);
    }
    if (live) {
        // The seed is taken per frame, so each live frame shows different arcs.
        Random rng(static_cast<std::uint64_t>(frame) * 101 + 7);
        Glow(cr, 20, 20, 16, 0x4090FF, 0.35);
        for (int bolt = 0; bolt < 2; ++bolt) {
            cairo_move_to(cr, 20, 8);
            // Each bolt passes five points at y = 12 to 28, each within 7 pixels of the centre
            // line, and is stroked twice, wide and pale then thin and white.
            for (int s = 1; s < 6; ++s) cairo_line_to(cr, 20 + rng.Range(-7, 7), 8 + s * 4);
            cairo_line_to(cr, 20, 32);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cr, 3.4);
            SetColor(cr, 0x5A9AFF, 0.55);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 1.3);
            SetColor(cr, 0xF4FAFF);
            cairo_stroke(cr);
        }
    }
}

// Fans: a round housing with three blades, and arrows that show which way it blows. blow: -1 left, +1 right.
void FanTile(cairo_t* cr, int blow, int frame) {
    BevelPlate(cr, 1, 1, 38, 38, 4, 0x4A5468, 2.5);
    cairo_arc(cr, 20, 20, 14.5, 0, 2 * kPi);
    SetColor(cr, 0x0A0E16);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 20, 20);
    // Over the 11 frames the blades turn a third of a revolution. With three blades 120 degrees
    // apart, frame 11 would match frame 0, so the strip loops. The sign of `blow` sets the spin
    // direction.
    cairo_rotate(cr, blow * frame * (2 * kPi / 3) / 11);
    for (int b = 0; b < 3; ++b) {
        cairo_save(cr);
        cairo_rotate(cr, b * 2 * kPi / 3);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 6, -3, 11, -6, 13, -1);
        cairo_curve_to(cr, 9, 2, 4, 3, 0, 0);
        cairo_pattern_t* blade = cairo_pattern_create_linear(0, -6, 0, 3);
        AddStop(blade, 0, 0xD8E0EC);
        AddStop(blade, 1, 0x6A7688);
        cairo_set_source(cr, blade);
        cairo_fill(cr);
        cairo_pattern_destroy(blade);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    Sphere(cr, 20, 20, 3.5, 0x9AA4B4);
    // Wind arrows on the blowing side, sliding outwards.
    const double shift = (frame % 11) / 11.0 * 6.0;
    for (int row = 0; row < 2; ++row) {
        const double y = row == 0 ? 4.5 : 35.5;
        const double x = 20 + blow * (4 + shift);
        cairo_move_to(cr, x - blow * 4, y - 2.5);
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x - blow * 4, y + 2.5);
        cairo_set_line_width(cr, 1.6);
        SetColor(cr, 0x9AF0FF, 0.9);
        cairo_stroke(cr);
    }
}

// Decor: a console whose lights chase and whose little screen shows a moving wave.
void DecorTile(cairo_t* cr, const TileTheme& t, int frame) {
    BevelPlate(cr, 0, 0, 40, 40, 2, t.solid, 3);
    RoundedRect(cr, 5, 5, 30, 16, 2);
    SetColor(cr, 0x041008);
    cairo_fill(cr);
    cairo_save(cr);
    RoundedRect(cr, 5, 5, 30, 16, 2);
    cairo_clip(cr);
    for (int i = 0; i <= 30; ++i) {
        const double x = 5 + i;
        // The phase advances 3 samples per frame, and a period is 30 samples, so 10 frames cover
        // one period and the strip loops. The cosine term varies the height along the screen.
        const double y = 13 + 5 * std::sin((i + frame * 3) * 2 * kPi / 30.0) * std::cos(i * 0.21);
        if (i == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
    }
    cairo_set_line_width(cr, 1.3);
    SetColor(cr, 0x60FF90);
    cairo_stroke(cr);
    cairo_restore(cr);
    const std::uint32_t colors[] = {0xFF4040, 0xFFC030, 0x40FF60, 0x40C0FF, 0xFF60E0};
    for (int i = 0; i < 5; ++i) {
        // Each light is on for 4 of the 10 frames. On frame 0 the values are 0, 3, 6, 9 and 2, so
        // lights 0, 1 and 4 are lit.
        const bool on = ((frame + i * 3) % 10) < 4;
        cairo_arc(cr, 8 + i * 6, 29, 2.1, 0, 2 * kPi);
        SetColor(cr, on ? colors[i] : Darken(colors[i], 0.7));
        cairo_fill(cr);
        if (on) Glow(cr, 8 + i * 6, 29, 4.5, colors[i], 0.55);
    }
}

Picture Transparent(std::string name) {
    // The callback draws nothing and the matte is 0, which gives a keyed cell for codes that show
    // no picture.
    return DrawPicture(std::move(name), kCell, kCell, Finish::kKeyed, 0, [](cairo_t*) {});
}

}  // namespace

const TileTheme& ComputerTheme() {
    // This is a function-local static, built on the first call. The reference it returns stays
    // valid for the rest of the run.
    static const TileTheme theme{"computer.dxg", 0xC0FFEE, 0x070B1E, 0x0C1734, 0x2A5AB0, 0x6E80A8, 0x4E5C7A,
                                 0x8294B8, 0x7A6A8C, 0x241C30, 0x4A3A58, {0x1E8A40, 0x14908C, 0xB07A1A}, false};
    return theme;
}

const TileTheme& ReactorTheme() {
    static const TileTheme theme{"reactor.dxg", 0xFACADE, 0x14060C, 0x241020, 0xA0305A, 0x9A7450, 0x8A5A38,
                                 0xC89058, 0x6A707A, 0x22252A, 0x5A4628, {0x2A9A3A, 0x1AA0A0, 0xC88A1A}, true};
    return theme;
}

std::vector<Picture> MakeTileSet(const TileTheme& t) {
    // The matte is the midpoint of the backdrop's two gradient colours. Every cell made through
    // one or strip uses it.
    const std::uint32_t matte = Mix(t.back_top, t.back_bottom, 0.5);
    std::vector<Picture> tiles;
    // Codes 0 to 81 give exactly 82 pictures.
    tiles.reserve(82);
    auto one = [&](const std::string& name, Finish finish, const std::function<void(cairo_t*)>& draw) {
        tiles.push_back(DrawPicture(name, kCell, kCell, finish, matte, draw));
    };
    auto strip = [&](const std::string& name, int frames, Finish finish, const TileDraw& draw) {
        tiles.push_back(DrawStrip(name, kCell, kCell, frames, finish, matte, draw));
    };

    tiles.push_back(Backdrop(t));                                                               // 0
    const char* frame_names[] = {"frametopleft", "frametopright", "framehorizontal", "framevertical",
                                 "framebottomleft", "framebottomright"};
    // Codes 1 to 6 follow frame_names, and FramePiece interprets the same numbers.
    for (int code = 1; code <= 6; ++code) {                                                     // 1..6
        one(frame_names[code - 1], Finish::kOpaque, [&](cairo_t* cr) { FramePiece(cr, t, code); });
    }
    strip("circuitsnapped", 5, Finish::kKeyed, [&](cairo_t* cr, int f) {                       // 7
        // Frames 0 to 4 scale the board about its centre to 1, 0.8, 0.6, 0.4 and 0.2, and paint it
        // at alpha 1 down to 0.4.
        const double s = 1.0 - f * 0.2;
        cairo_translate(cr, 20, 20);
        cairo_scale(cr, s, s);
        cairo_translate(cr, -20, -20);
        // The board is drawn into a group and painted once with alpha. Its overlapping strokes
        // therefore fade as one image instead of showing through each other.
        cairo_push_group(cr);
        CircuitBoard(cr, t, 0);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 1.0 - f * 0.15);
    });
    strip("infotronsnapped", 5, Finish::kKeyed, [&](cairo_t* cr, int f) {                      // 8
        DrawInfotron(cr, 20, 20, 16 * (1.0 - f * 0.2), f * 0.5);
        // Frame 0 has no flash, since its alpha is 0. Later frames grow the glow by 3 pixels and
        // 0.2 alpha each.
        Glow(cr, 20, 20, 6 + f * 3, 0xFFFFFF, 0.2 * f);
    });
    strip("infotronrollingleft", 9, Finish::kKeyed,                                             // 9
          [&](cairo_t* cr, int f) { DrawInfotron(cr, 20, 20, 16, -f * 2 * kPi / 9); });
    strip("boulderrollingleft", 9, Finish::kKeyed,                                              // 10
          [&](cairo_t* cr, int f) { DrawBoulder(cr, 20, 20, 17.5, -f * 2 * kPi / 9); });
    tiles.push_back(Transparent("occupied"));                                                   // 11
    strip("infotron", 9, Finish::kKeyed,                                                        // 12
          [&](cairo_t* cr, int f) { DrawInfotron(cr, 20, 20, 16, f * 2 * kPi / 9); });
    one("lifeitem", Finish::kKeyed, [&](cairo_t* cr) {                                          // 13
        Glow(cr, 20, 20, 19, 0xFF4060, 0.45);
        DrawHeart(cr, 20, 21, 27);
    });
    one("softground", Finish::kOpaque, [&](cairo_t* cr) { SoftGround(cr, t); });               // 14
    tiles.push_back(Transparent("empty"));                                                      // 15
    const char* circuit_names[] = {"circuita", "circuitb", "circuitc"};
    for (int kind = 0; kind < 3; ++kind) {                                                      // 16..18
        one(circuit_names[kind], Finish::kOpaque, [&](cairo_t* cr) { CircuitBoard(cr, t, kind); });
    }
    one("bombitem", Finish::kKeyed, [&](cairo_t* cr) { DrawBomb(cr, 19, 22, 13, true); });      // 19
    strip("boulder", 9, Finish::kKeyed,                                                         // 20
          [&](cairo_t* cr, int f) { DrawBoulder(cr, 20, 20, 17.5, f * 2 * kPi / 9); });
    one("explosivecrate", Finish::kKeyed, [&](cairo_t* cr) { ExplosiveCrate(cr); });           // 21
    one("explosivebarrel", Finish::kKeyed, [&](cairo_t* cr) { ExplosiveBarrel(cr); });         // 22
    const char* repeller_names[] = {"repellerright", "repellerup", "repellerdown", "repellerleft"};
    for (int d = 0; d < 4; ++d) {                                                               // 23..26
        one(repeller_names[d], Finish::kKeyed, [&](cairo_t* cr) { RepellerTile(cr, d); });
    }
    // Codes 27 to 37 draw breakable variants 0 to 10.
    for (int code = 27; code <= 37; ++code) {                                                   // 27..37
        one("wallbreakable" + std::to_string(code), Finish::kOpaque,
            [&](cairo_t* cr) { BreakableWall(cr, t, code - 27); });
    }
    strip("enemyblade", 8, Finish::kKeyed, [&](cairo_t* cr, int f) { BladeEnemy(cr, f); });    // 38
    one("enemyspark", Finish::kKeyed, [&](cairo_t* cr) { SparkEnemy(cr); });                   // 39
    int solid_variant = 0;
    // The counter numbers the solid walls in call order across the separate code ranges: 40 to 48
    // get variants 0 to 8, 56 to 62 get 9 to 15, 64 gets 16 and 69 gets 17.
    auto solid = [&](int code) {
        const int v = solid_variant++;
        one("wallsolid" + std::to_string(code), Finish::kOpaque, [&](cairo_t* cr) { SolidWall(cr, t, v); });
    };
    for (int code = 40; code <= 48; ++code) solid(code);                                       // 40..48
    const char* port_names[] = {"portright", "portdown", "portleft", "portup"};
    for (int d = 0; d < 4; ++d) {                                                               // 49..52
        strip(port_names[d], 4, Finish::kKeyed, [&](cairo_t* cr, int f) { PortTile(cr, d, f); });
    }
    one("detonator", Finish::kKeyed, [&](cairo_t* cr) { DetonatorTile(cr, 0); });              // 53
    one("detonatoronce", Finish::kKeyed, [&](cairo_t* cr) { DetonatorTile(cr, 1); });          // 54
    one("detonatorused", Finish::kKeyed, [&](cairo_t* cr) { DetonatorTile(cr, 2); });          // 55
    for (int code = 56; code <= 62; ++code) solid(code);                                       // 56..62
    one("exit", Finish::kOpaque, [&](cairo_t* cr) {                                             // 63
        // The exit sits on darkened solid metal so the cell comes out opaque.
        cairo_rectangle(cr, 0, 0, 40, 40);
        SetColor(cr, Darken(t.solid, 0.5));
        cairo_fill(cr);
        ExitTile(cr);
    });
    solid(64);                                                                                  // 64
    strip("zapper", 8, Finish::kKeyed, [&](cairo_t* cr, int f) { ZapperTile(cr, f); });        // 65
    strip("fanleft", 11, Finish::kOpaque, [&](cairo_t* cr, int f) { FanTile(cr, -1, f); });    // 66
    strip("fanright", 11, Finish::kOpaque, [&](cairo_t* cr, int f) { FanTile(cr, 1, f); });    // 67
    strip("decor", 10, Finish::kOpaque, [&](cairo_t* cr, int f) { DecorTile(cr, t, f); });     // 68
    solid(69);                                                                                  // 69
    const char* dir_names[] = {"right", "left", "up", "down"};
    // Kind-major order sets code = 70 + kind * 4 + d. Kind 1 with d = 2 gives 76,
    // "eatingcircuitbup".
    for (int kind = 0; kind < 3; ++kind) {                                                      // 70..81
        for (int d = 0; d < 4; ++d) {
            strip(std::string("eating") + circuit_names[kind] + dir_names[d], 20, Finish::kKeyed,
                  [&](cairo_t* cr, int f) { EatenBoard(cr, t, kind, d, f); });
        }
    }
    return tiles;
}

}  // namespace assetgen
