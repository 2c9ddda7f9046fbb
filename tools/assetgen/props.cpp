/*
 * Draws the game's props (infotron, boulder, bomb, heart) and the two hero figures with cairo,
 * each around a centre point and scaled by a radius or size. The animation-driven ones take a turn
 * angle or a pose struct, so an animator can call them frame after frame with changing values.
 * Shading comes from the paint helpers, with light fixed at the top left. The functions that
 * translate, scale, rotate or clip wrap that work in cairo_save/cairo_restore, so the caller's
 * matrix and clip come back unchanged. The hero figures are designed on a 40-unit grid and scaled
 * to size.
 */
#include "props.h"

#include <algorithm>
#include <cmath>

#include "paint.h"

namespace assetgen {

// Layers from back to front: an outer glow, three tilted rings, a shaded core with a white glow,
// and three electrons on the rings. turn rotates the rings and moves the electrons along them.
void DrawInfotron(cairo_t* cr, double cx, double cy, double r, double turn) {
    Glow(cr, cx, cy, r * 1.2, kInfotronGlow, 0.30);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The three rings sit π/3 apart. Each is a circle squashed to 0.36 of its height, so together
    // they read as crossing orbits.
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, turn + i * kPi / 3);
        // The ellipse path is built under the scale, but the stroke runs after cairo_restore, so
        // the 1.7-pixel line is not squashed along with it.
        cairo_scale(cr, 1.0, 0.36);
        cairo_arc(cr, 0, 0, r * 0.95, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_set_line_width(cr, 1.7);
        SetColor(cr, 0xFF8CEB, 0.95);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The core is drawn after the rings, so it hides the middle of each ring.
    Sphere(cr, cx, cy, r * 0.42, kInfotronCore);
    Glow(cr, cx, cy, r * 0.3, 0xFFFFFF, 0.7);
    // Electrons ride the orbits; they move with the roll.
    for (int i = 0; i < 3; ++i) {
        // Each electron uses the same rotation as the ring it rides, so it stays on that ellipse.
        const double orbit = turn + i * kPi / 3;
        // The phase offsets of 2.1 spread the three electrons around their rings; adding turn
        // moves them all at once.
        const double t = turn * 1.0 + i * 2.1 + 0.6;
        // A point on the unrotated ellipse: radius 0.95r across and 0.95·0.36·r down, matching the
        // ring path.
        const double ex = r * 0.95 * std::cos(t), ey = r * 0.95 * 0.36 * std::sin(t);
        // Rotates the ellipse point by the orbit angle and moves it to the centre, by hand,
        // because the matrix was already restored.
        const double x = cx + ex * std::cos(orbit) - ey * std::sin(orbit);
        const double y = cy + ex * std::sin(orbit) + ey * std::cos(orbit);
        Glow(cr, x, y, 3.2, 0xFFFFFF, 0.9);
        cairo_arc(cr, x, y, 1.3, 0, 2 * kPi);
        SetColor(cr, 0xFFFFFF);
        cairo_fill(cr);
    }
}

// Draws a contact shadow, a body gradient, surface marks that turn with turn, then lighting and an
// outline that do not turn. The result reads as a rolling stone under fixed light.
void DrawBoulder(cairo_t* cr, double cx, double cy, double r, double turn) {
    // Contact shadow.
    cairo_save(cr);
    // The shadow sits at 0.82r below the centre and is squashed to 0.3 height, so it peeks out
    // under the lower edge once the body covers the rest.
    cairo_translate(cr, cx + 1.5, cy + r * 0.82);
    cairo_scale(cr, 1.0, 0.3);
    cairo_arc(cr, 0, 0, r * 0.9, 0, 2 * kPi);
    cairo_restore(cr);
    SetColor(cr, 0x000000, 0.35);
    cairo_fill(cr);

    cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    AddStop(body, 0, 0xD4D7DC);
    AddStop(body, 0.5, kBoulderGrey);
    AddStop(body, 1, 0x2E3136);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);

    // Surface marks in the boulder's own frame, so they turn with it.
    cairo_save(cr);
    // The clip is half a pixel inside the edge, so pits and the crack never spill past the outline
    // drawn last.
    cairo_arc(cr, cx, cy, r - 0.5, 0, 2 * kPi);
    cairo_clip(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    struct Pit { double x, y, rx, ry; };
    // Pit positions and radii are fractions of r, so the marks scale with the boulder.
    const Pit pits[] = {{-0.35, -0.2, 0.22, 0.16}, {0.32, 0.3, 0.18, 0.14}, {0.25, -0.45, 0.12, 0.1},
                        {-0.3, 0.48, 0.14, 0.1},   {0.58, -0.05, 0.1, 0.12}};
    for (const Pit& p : pits) {
        cairo_save(cr);
        cairo_translate(cr, p.x * r, p.y * r);
        cairo_scale(cr, p.rx * r, p.ry * r);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        SetColor(cr, 0x3A3D42, 0.75);
        cairo_fill(cr);
        cairo_save(cr);
        // A second, lighter arc shifted 0.8 down and right traces the lower half of each pit, from
        // 0.1π to 0.9π in y-down space, so each pit looks lit from the top left.
        cairo_translate(cr, p.x * r + 0.8, p.y * r + 0.8);
        cairo_scale(cr, p.rx * r, p.ry * r);
        cairo_arc(cr, 0, 0, 1, 0.1 * kPi, 0.9 * kPi);
        cairo_restore(cr);
        cairo_set_line_width(cr, 1.0);
        SetColor(cr, 0xC8CCD2, 0.6);
        cairo_stroke(cr);
    }
    // A crack across the face.
    cairo_move_to(cr, -0.75 * r, 0.1 * r);
    cairo_line_to(cr, -0.45 * r, 0.05 * r);
    cairo_line_to(cr, -0.2 * r, 0.22 * r);
    cairo_line_to(cr, 0.05 * r, 0.12 * r);
    cairo_set_line_width(cr, 1.1);
    SetColor(cr, 0x25272B, 0.8);
    cairo_stroke(cr);
    // Drops the clip and the turn rotation together, before the fixed lighting is drawn.
    cairo_restore(cr);

    // The light does not turn: shade the edge and put the highlight back on top.
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.3, cx, cy, r * 1.02);
    // Transparent at the lit side and darkening to 0.55 at the rim, this restores the edge shading
    // the marks may have painted over.
    AddStop(shade, 0, 0x000000, 0.0);
    AddStop(shade, 0.75, 0x000000, 0.15);
    AddStop(shade, 1, 0x000000, 0.55);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    // The highlight sits at the same top left spot whatever turn is, which sells the rotation.
    Glow(cr, cx - r * 0.4, cy - r * 0.45, r * 0.35, 0xFFFFFF, 0.75);
    cairo_arc(cr, cx, cy, r - 0.5, 0, 2 * kPi);
    cairo_set_line_width(cr, 1.0);
    SetColor(cr, 0x1A1C20, 0.8);
    cairo_stroke(cr);
}

// The cap and fuse are drawn first so the sphere covers their bases. lit adds a spark at the fuse
// tip.
void DrawBomb(cairo_t* cr, double cx, double cy, double r, bool lit) {
    // Cap and fuse first, the body covers their base.
    cairo_save(cr);
    // The cap sits at the upper right, 0.55r out each way, tilted 45° so it points away from the
    // centre.
    cairo_translate(cr, cx + r * 0.55, cy - r * 0.55);
    cairo_rotate(cr, kPi / 4);
    RoundedRect(cr, -r * 0.28, -r * 0.3, r * 0.56, r * 0.45, 1.5);
    cairo_restore(cr);
    SetColor(cr, 0x7B8496);
    cairo_fill(cr);
    // The fuse curves from the cap to a tip at (1.05r, -1.2r); the spark below uses the same
    // point.
    cairo_move_to(cr, cx + r * 0.72, cy - r * 0.72);
    cairo_curve_to(cr, cx + r * 0.95, cy - r * 1.05, cx + r * 1.1, cy - r * 0.9, cx + r * 1.05, cy - r * 1.2);
    // The width follows r but has a floor of 1.2 pixels, so small bombs keep a visible fuse.
    cairo_set_line_width(cr, std::max(1.2, r * 0.12));
    SetColor(cr, 0xC8B080);
    cairo_stroke(cr);
    Sphere(cr, cx, cy, r, kBombBody);
    // Warning band.
    cairo_save(cr);
    // Clips to the body, so the thick band stroke cannot leave the sphere.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy + r * 0.15);
    cairo_scale(cr, 1.0, 0.38);
    // An arc from 0 to π is the lower half in y-down space, so the squashed band curves around the
    // belly like a stripe seen from slightly above.
    cairo_arc(cr, 0, 0, r * 1.05, 0, kPi);
    cairo_restore(cr);
    cairo_set_line_width(cr, r * 0.28);
    SetColor(cr, kWarningOrange, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The highlight is drawn again over the band, since the band covers part of the one Sphere
    // drew.
    Glow(cr, cx - r * 0.38, cy - r * 0.42, r * 0.3, 0xFFFFFF, 0.6);
    if (lit) {
        const double sx = cx + r * 1.05, sy = cy - r * 1.2;
        Glow(cr, sx, sy, r * 0.7, 0xFFB020, 0.9);
        Glow(cr, sx, sy, r * 0.3, 0xFFFFE0, 1.0);
    }
}

// Two mirrored cubic curves run from the bottom point up to a notch at 0.45·s above the centre,
// with s being half of size.
void DrawHeart(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    auto path = [&] {
        cairo_move_to(cr, cx, cy + s * 0.95);
        cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.05, cx - s * 0.95, cy - s * 1.05, cx, cy - s * 0.45);
        cairo_curve_to(cr, cx + s * 0.95, cy - s * 1.05, cx + s * 1.3, cy + s * 0.05, cx, cy + s * 0.95);
        cairo_close_path(cr);
    };
    path();
    cairo_pattern_t* fill = cairo_pattern_create_radial(cx - s * 0.35, cy - s * 0.4, s * 0.1, cx, cy, s * 1.1);
    AddStop(fill, 0, 0xFF9AA0);
    AddStop(fill, 0.45, 0xE8283A);
    AddStop(fill, 1, 0x7A0A18);
    cairo_set_source(cr, fill);
    // fill_preserve keeps the path for the outline stroke; the line width has a floor of 0.8
    // pixels.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_line_width(cr, std::max(0.8, size * 0.06));
    SetColor(cr, 0x4A0610);
    cairo_stroke(cr);
    Glow(cr, cx - s * 0.45, cy - s * 0.35, s * 0.3, 0xFFFFFF, 0.8);
}

// Coordinates are on a 40-unit grid scaled to size; at size 32 the scale is 0.8, so the 14.5-unit
// body radius becomes 11.6 pixels. A dead pose draws only the flattened body and returns.
void DrawBall(cairo_t* cr, double cx, double cy, double size, const BallPose& pose) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 40.0, size / 40.0);
    if (pose.dead) {
        // Flattened on the floor, eyes crossed out.
        cairo_save(cr);
        cairo_translate(cr, 0, 9);
        cairo_scale(cr, 1.25, 0.55);
        Sphere(cr, 0, 0, 14, 0xA03038);
        cairo_restore(cr);
        cairo_set_line_width(cr, 2.0);
        SetColor(cr, 0x1A0A0A);
        for (double ex : {-5.0, 5.0}) {
            cairo_move_to(cr, ex - 2.5, 4.5);
            cairo_line_to(cr, ex + 2.5, 9.5);
            cairo_move_to(cr, ex + 2.5, 4.5);
            cairo_line_to(cr, ex - 2.5, 9.5);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        return;
    }
    // squash widens and flattens the body: squash 1 gives sx 1.12 and sy 0.88, and a negative
    // value stretches it upward instead.
    const double sx = 1.0 + pose.squash * 0.12, sy = 1.0 - pose.squash * 0.12;
    // Feet: yellow shoes that swing with the step.
    for (int side = -1; side <= 1; side += 2) {
        // The step moves both feet outward in step with its sign, and lifts only the foot on the
        // step's side. Step 1 puts the right foot at (10, 13.5) and the left at (-10, 15.5).
        const double fx = side * 7.0 + pose.step * side * 3.0;
        const double fy = 15.5 - std::max(0.0, pose.step * side) * 2.0;
        cairo_save(cr);
        cairo_translate(cr, fx, fy);
        cairo_scale(cr, 1.0, 0.55);
        cairo_arc(cr, 0, 0, 5.2, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_pattern_t* shoe = cairo_pattern_create_linear(0, fy - 3, 0, fy + 3);
        AddStop(shoe, 0, 0xFFE27A);
        AddStop(shoe, 1, 0xB07A10);
        cairo_set_source(cr, shoe);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(shoe);
        cairo_set_line_width(cr, 1.0);
        SetColor(cr, 0x3A2400);
        cairo_stroke(cr);
    }
    // Body.
    cairo_save(cr);
    // The body drops by 1.5 units per unit of squash, so a squashed ball sits on its feet.
    cairo_translate(cr, 0, -1 + pose.squash * 1.5);
    cairo_scale(cr, sx, sy);
    // A dark disc one unit larger than the sphere that follows, which leaves a one-unit outline
    // around it.
    cairo_arc(cr, 0, 0, 14.5, 0, 2 * kPi);
    SetColor(cr, 0x2A0508);
    cairo_fill(cr);
    Sphere(cr, 0, 0, 13.5, kBallRed);
    // Eyes look where he goes.
    const double lx = pose.look_x * 4.0, ly = pose.look_y * 3.0;
    for (int side = -1; side <= 1; side += 2) {
        const double ex = side * 4.6 + lx, ey = -3.0 + ly;
        cairo_save(cr);
        cairo_translate(cr, ex, ey);
        // blink closes each eye vertically: at 1 the height falls to 1.3 × 0.15, or about 0.2 of
        // the radius.
        cairo_scale(cr, 1.0, 1.3 * (1.0 - pose.blink * 0.85));
        cairo_arc(cr, 0, 0, 3.6, 0, 2 * kPi);
        cairo_restore(cr);
        SetColor(cr, 0xFFFFFF);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 0.8);
        SetColor(cr, 0x3A0A0A);
        cairo_stroke(cr);
        // Pupils are skipped once the eye is more than half closed; they shift a further 1.3 and
        // 1.5 units along the look direction, beyond the eye's own offset.
        if (pose.blink < 0.5) {
            cairo_arc(cr, ex + pose.look_x * 1.3, ey + pose.look_y * 1.5 + 0.5, 1.8, 0, 2 * kPi);
            SetColor(cr, 0x101018);
            cairo_fill(cr);
        }
    }
    // Two restores: one for the body transform, then the outer translate and scale.
    cairo_restore(cr);
    cairo_restore(cr);
}

// Uses the same 40-unit grid as DrawBall. Drawing goes from back to front: legs, back arm, body,
// front arms, helmet and visor, antenna. Each part has a dark outline under it.
void DrawRobot(cairo_t* cr, double cx, double cy, double size, const RobotPose& pose) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 40.0, size / 40.0);
    const std::uint32_t outline = 0x241A00;
    if (pose.dead) {
        // Fallen over: body on its side, helmet rolled off.
        cairo_save(cr);
        cairo_translate(cr, -2, 11);
        RoundedRect(cr, -13, -5, 22, 10, 4);
        SetColor(cr, outline);
        cairo_fill(cr);
        RoundedRect(cr, -12, -4, 20, 8, 3.5);
        FillVertical(cr, -4, 4, 0xC9A33A, 0x7A5A10);
        cairo_restore(cr);
        cairo_arc(cr, 13, 10, 6.5, 0, 2 * kPi);
        SetColor(cr, outline);
        cairo_fill(cr);
        Sphere(cr, 13, 10, 5.8, 0xB8BCC4);
        cairo_set_line_width(cr, 1.6);
        SetColor(cr, 0x202020);
        cairo_move_to(cr, 10.5, 8);
        cairo_line_to(cr, 14, 11.5);
        cairo_move_to(cr, 14, 8);
        cairo_line_to(cr, 10.5, 11.5);
        cairo_stroke(cr);
        cairo_restore(cr);
        return;
    }
    const bool side_view = pose.facing == Facing::kLeft || pose.facing == Facing::kRight;
    // dir is -1 only when facing left; the front, back and right views all use +1.
    const double dir = pose.facing == Facing::kLeft ? -1.0 : 1.0;
    // The lean tilts the whole figure towards its facing side: lean 1 facing right rotates by 0.25
    // rad.
    cairo_rotate(cr, pose.lean * dir * 0.25);

    // Draws a rounded stroke twice, 2 units wider in the outline colour and then in its own
    // colour, which gives a one-unit border.
    auto limb = [&](double x0, double y0, double x1, double y1, double width, std::uint32_t color) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_width(cr, width + 2);
        SetColor(cr, outline);
        cairo_stroke(cr);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_width(cr, width);
        SetColor(cr, color);
        cairo_stroke(cr);
    };
    // Legs.
    if (side_view) {
        // In side view the legs swing opposite each other, 5 units per unit of step.
        limb(-1.5, 8, -1.5 - pose.step * 5, 17, 4.2, 0x4A505C);
        limb(1.5, 8, 1.5 + pose.step * 5, 17, 4.2, 0x5C6270);
    } else {
        // In front view a positive step lifts the left foot by up to 2.5 units, and a negative
        // step lifts the right.
        limb(-4, 8, -4.5, 17 - std::max(0.0, pose.step) * 2.5, 4.5, 0x4A505C);
        limb(4, 8, 4.5, 17 - std::max(0.0, -pose.step) * 2.5, 4.5, 0x4A505C);
    }
    // Back arm (side view) behind the body.
    if (side_view) {
        // The back arm swings with +step, the front arm with -step, so the two arms move against
        // each other.
        limb(-1, -2, -1 + pose.step * 4 - pose.lean * dir * 0, 7, 3.4, 0xB08A20);
    }
    // Body.
    const double bw = side_view ? 12.0 : 16.0;
    RoundedRect(cr, -bw / 2 - 1, -5, bw + 2, 16, 4.5);
    SetColor(cr, outline);
    cairo_fill(cr);
    RoundedRect(cr, -bw / 2, -4, bw, 14, 4);
    cairo_pattern_t* suit = cairo_pattern_create_linear(-bw / 2, -4, bw / 2, 10);
    AddStop(suit, 0, 0xFFE680);
    AddStop(suit, 0.5, kMurphyYellow);
    AddStop(suit, 1, 0xA07A10);
    cairo_set_source(cr, suit);
    cairo_fill(cr);
    cairo_pattern_destroy(suit);
    if (pose.facing == Facing::kFront) {
        // Chest light.
        cairo_arc(cr, 0, 2.5, 2.2, 0, 2 * kPi);
        SetColor(cr, 0x1A2A40);
        cairo_fill(cr);
        Glow(cr, 0, 2.5, 3.2, 0x40E0FF, 0.9);
    } else if (pose.facing == Facing::kBack) {
        RoundedRect(cr, -5, -2, 10, 9, 2);
        SetColor(cr, 0x6A7080);
        cairo_fill(cr);
    } else {
        // In side view the pack sits at -dir·8.5, on the back of the figure.
        RoundedRect(cr, -dir * 8.5 - 2.5, -2, 5, 9, 1.5);
        SetColor(cr, 0x6A7080);
        cairo_fill(cr);
    }
    // Arms.
    if (side_view) {
        // Leaning pushes the front arm 9 units forward and raises it by 6 units per unit of lean.
        const double reach = pose.lean > 0 ? 9.0 : 0.0;
        limb(1, -2, 1 - pose.step * 4 + dir * reach, 7 - pose.lean * 6, 3.6, 0xE8B828);
    } else {
        const double raise = pose.wave;
        // wave raises the left arm only: wave 1 lifts its end from y 7 to -9 and moves it out by
        // 2.
        limb(-bw / 2, -2, -bw / 2 - 3 - raise * 2, 7 - raise * 16 - pose.step * 2, 3.6, 0xE8B828);
        limb(bw / 2, -2, bw / 2 + 3, 7 + pose.step * 2, 3.6, 0xE8B828);
    }
    // Helmet with visor.
    const double hy = -11.5;
    cairo_arc(cr, 0, hy, 9.2, 0, 2 * kPi);
    SetColor(cr, outline);
    cairo_fill(cr);
    Sphere(cr, 0, hy, 8.3, 0xE6E9EE);
    // The visor path is built only for front and side views, so the fill below has a shape only in
    // those cases.
    if (pose.facing == Facing::kFront) {
        RoundedRect(cr, -6.5, hy - 3.5, 13, 7, 3.5);
    } else if (side_view) {
        RoundedRect(cr, dir > 0 ? 0.5 : -8.5, hy - 3.5, 8, 7, 3.5);
    }
    if (pose.facing != Facing::kBack) {
        cairo_pattern_t* visor = cairo_pattern_create_linear(0, hy - 3.5, 0, hy + 3.5);
        AddStop(visor, 0, 0x0C1830);
        AddStop(visor, 1, 0x1C4A80);
        cairo_set_source(cr, visor);
        cairo_fill(cr);
        cairo_pattern_destroy(visor);
        // The visor glint sits at the left of the visor when facing front, and towards the facing
        // side in side view.
        const double gx = pose.facing == Facing::kFront ? -3.0 : dir * 4.0 - 1.5;
        Glow(cr, gx, hy - 1.2, 2.6, 0x8AF0FF, 0.9);
    } else {
        cairo_arc(cr, 0, hy - 8.5, 1.3, 0, 2 * kPi);
        SetColor(cr, 0xFF4040);
        cairo_fill(cr);
    }
    // Antenna.
    cairo_move_to(cr, 0, hy - 8.8);
    // In side view the antenna tilts away from the facing side, as if trailing behind.
    cairo_line_to(cr, side_view ? -dir * 2 : 0, hy - 13);
    cairo_set_line_width(cr, 1.2);
    SetColor(cr, 0x505868);
    cairo_stroke(cr);
    Glow(cr, side_view ? -dir * 2 : 0, hy - 13.5, 2.5, 0xFF5030, 1.0);
    // Undoes the translate, scale and lean rotation made at the start.
    cairo_restore(cr);
}

}  // namespace assetgen
