/*
 * Draws every picture of the menu archive: backgrounds, title art, buttons in raised and pressed
 * states, the player and level panels, option controls, help pages and the scrolling credits. Each
 * maker hands DrawPicture a name, a size, a finish and a colour, with a lambda that paints onto
 * the cairo context. Random scatter always starts from a fixed seed, so every run gives identical
 * pictures. MakeMenuPictures calls the makers in a fixed order; the help pages paint tiles and
 * game pictures, so those must already be made and are passed in.
 */
#include "menu_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "pages_text.h"
#include "paint.h"
#include "props.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kMenuMatte = 0x0E1630;   // the menu background under the buttons and panels
// Face colour of the player screen's panels; it is also the colour passed for the list arrows and
// the edit/delete buttons.
constexpr std::uint32_t kPanelBase = 0x22325A;
constexpr std::uint32_t kAccent = 0x52D8FF;
constexpr std::uint32_t kTextLight = 0xE6EEFF;

// ----- backgrounds ---------------------------------------------------------------------------------------------

// The machine's inside seen as a virtual world: a dark sky, a glowing grid floor running to the horizon.
void VirtualSpace(cairo_t* cr, std::uint64_t seed, std::uint32_t sky_top, std::uint32_t sky_bottom) {
    // The sky gradient covers the whole picture; the haze, floor and grid are painted over it.
    cairo_rectangle(cr, 0, 0, 640, 480);
    FillVertical(cr, 0, 480, sky_top, sky_bottom);
    Random rng(seed);
    for (int i = 0; i < 140; ++i) {
        // 140 stars, all above the horizon at y 300, with radius 1 to 3 and alpha 0.1 to 0.5.
        Glow(cr, rng.Range(0, 640), rng.Range(0, 300), rng.Range(1, 3), 0xC8E0FF, rng.Range(0.1, 0.5));
    }
    // Horizon glow and floor grid.
    const double horizon = 300;
    // An 80 pixel band centred on the horizon, its pink rising from alpha 0 at both edges to 0.22
    // in the middle.
    cairo_rectangle(cr, 0, horizon - 40, 640, 80);
    cairo_pattern_t* haze = cairo_pattern_create_linear(0, horizon - 40, 0, horizon + 40);
    AddStop(haze, 0, 0xFF40C0, 0);
    AddStop(haze, 0.5, 0xFF40C0, 0.22);
    AddStop(haze, 1, 0xFF40C0, 0);
    cairo_set_source(cr, haze);
    cairo_fill(cr);
    cairo_pattern_destroy(haze);
    cairo_rectangle(cr, 0, horizon, 640, 180);
    FillVertical(cr, horizon, 480, 0x0A0418, 0x180A30);
    cairo_set_line_width(cr, 1.2);
    // 33 lines fan out from the horizon: 8 pixels apart there and 90 apart at the bottom, so the
    // outer ones leave the picture (i = 16 runs from x 448 to x 1760). They are stroked together
    // in one colour.
    for (int i = -16; i <= 16; ++i) {
        cairo_move_to(cr, 320 + i * 8, horizon);
        cairo_line_to(cr, 320 + i * 90, 480);
    }
    SetColor(cr, 0xD040FF, 0.35);
    cairo_stroke(cr);
    for (int k = 0; k < 12; ++k) {
        // Cross lines bunch towards the horizon by the power 2.2: k = 0 lies on it at 300, k = 11
        // on the bottom edge at 480, k = 5 near 332. Nearer lines get wider and brighter.
        const double y = horizon + 180 * std::pow(k / 11.0, 2.2);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 640, y);
        cairo_set_line_width(cr, 0.8 + k * 0.1);
        SetColor(cr, 0x40C8FF, 0.15 + k * 0.025);
        cairo_stroke(cr);
    }
}

void Circuitry(cairo_t* cr, std::uint64_t seed, double alpha) {
    Random rng(seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 24; ++i) {
        // Each trace starts in the left or right 60 pixel margin and runs towards the middle in
        // three steps, each a run of 10 to 40 pixels, a vertical jog of up to 30 and 10 more
        // pixels; its end gets a glow at twice the alpha.
        double x = rng.Uniform() < 0.5 ? rng.Range(0, 60) : rng.Range(580, 640);
        double y = rng.Range(0, 480);
        cairo_move_to(cr, x, y);
        const double dir = x < 320 ? 1 : -1;
        for (int s = 0; s < 3; ++s) {
            x += dir * rng.Range(10, 40);
            cairo_line_to(cr, x, y);
            y += rng.Range(-30, 30);
            x += dir * 10;
            cairo_line_to(cr, x, y);
        }
        cairo_set_line_width(cr, 1.4);
        SetColor(cr, kAccent, alpha);
        cairo_stroke(cr);
        Glow(cr, x, y, 3, kAccent, alpha * 2);
    }
}

Picture MenuBackground() {
    return DrawPicture("background", 640, 480, Finish::kOpaque, 0, [](cairo_t* cr) {
        VirtualSpace(cr, 0x3E4F, 0x040616, 0x141C44);
        Circuitry(cr, 0x77, 0.3);
    });
}

// The dark circuit board with its bright rim that the information pages and the credits share.
void InfoBoard(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 640, 480);
    FillVertical(cr, 0, 480, 0x0A1230, 0x04081A);
    Circuitry(cr, 0x1F0, 0.18);
    // The rim sits 14 pixels in; InfoBackground darkens inside it and CreditsFrame cuts its window
    // inside it.
    RoundedRect(cr, 14, 14, 612, 452, 16);
    cairo_set_line_width(cr, 2);
    SetColor(cr, kAccent, 0.45);
    cairo_stroke(cr);
}

Picture InfoBackground() {
    return DrawPicture("informatii", 640, 480, Finish::kOpaque, 0, [](cairo_t* cr) {
        InfoBoard(cr);
        // A translucent black pane just inside the rim dims the circuitry under the page text.
        RoundedRect(cr, 20, 20, 600, 440, 12);
        SetColor(cr, 0x000000, 0.35);
        cairo_fill(cr);
    });
}

// The frame over the scrolling credits: the information background with a window cut out at the right.
Picture CreditsFrame() {
    return DrawPicture("informatii2", 640, 480, Finish::kKeyed, kMenuMatte, [](cairo_t* cr) {
        InfoBoard(cr);
        UseFont(cr, Font::kSansBold, 34);
        DrawTitleText(cr, "Credits", 52, 110, 0xFFFFFF, 0x9AD8FF, 0x06102A, 2);
        BallPose ball;
        ball.look_x = 1;
        DrawBall(cr, 80, 210, 70, ball);
        RobotPose robot;
        robot.wave = 1;
        DrawRobot(cr, 170, 215, 80, robot);
        for (int i = 0; i < 3; ++i) DrawInfotron(cr, 70 + i * 50, 320, 15, i * 0.8);
        UseFont(cr, Font::kSansItalic, 13);
        DrawText(cr, "Escape returns to the menu", 40, 420, 0x8AA0C8);
        // The window: a bevelled frame around a hole.
        RoundedRect(cr, 252, 40, 376, 404, 10);
        SetColor(cr, kAccent, 0.8);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // CLEAR makes the fill erase to transparency instead of painting; the operator is set back
        // to OVER afterwards.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        RoundedRect(cr, 256, 44, 368, 396, 8);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    });
}

Picture Intro() {
    return DrawPicture("kelmora", 640, 480, Finish::kOpaque, 0, [](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 640, 480);
        // A radial glow from a small circle near the top middle out to radius 420, fading to near
        // black.
        cairo_pattern_t* bg = cairo_pattern_create_radial(320, 210, 20, 320, 240, 420);
        AddStop(bg, 0, 0x1A1030);
        AddStop(bg, 1, 0x020106);
        cairo_set_source(cr, bg);
        cairo_fill(cr);
        cairo_pattern_destroy(bg);
        // The mark: a hexagon holding a stylised K of light.
        Glow(cr, 320, 190, 120, 0x9A50FF, 0.35);
        cairo_new_path(cr);
        // Vertices at 30° plus multiples of 60°, radius 78, so with y growing downward one vertex
        // points straight down at (320, 268) and one straight up. The first line_to, with no
        // current point, starts the path.
        for (int k = 0; k < 6; ++k) {
            const double a = kPi / 6 + k * kPi / 3;
            cairo_line_to(cr, 320 + 78 * std::cos(a), 190 + 78 * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_pattern_t* hex = cairo_pattern_create_linear(260, 120, 380, 260);
        AddStop(hex, 0, 0x3A2A70);
        AddStop(hex, 1, 0x120A28);
        cairo_set_source(cr, hex);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(hex);
        cairo_set_line_width(cr, 4);
        SetColor(cr, 0xC8A0FF);
        cairo_stroke(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_move_to(cr, 300, 150);
        cairo_line_to(cr, 300, 230);
        cairo_move_to(cr, 346, 148);
        cairo_line_to(cr, 304, 192);
        cairo_line_to(cr, 348, 232);
        // The K is stroked twice on the same path: a wide translucent purple halo, then a narrower
        // near-white core.
        cairo_set_line_width(cr, 14);
        SetColor(cr, 0xB070FF, 0.5);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 7);
        SetColor(cr, 0xF4E8FF);
        cairo_stroke(cr);
        UseFont(cr, Font::kSansBold, 46);
        const char* name = "K E L M O R A";
        DrawTitleText(cr, name, 320 - TextWidth(cr, name) / 2, 340, 0xFFFFFF, 0xC8A8FF, 0x140828, 2);
        UseFont(cr, Font::kSansItalic, 18);
        DrawTextCentered(cr, "presents", 320, 380, 0xA890D0);
    });
}

// ----- the main menu's decorations ----------------------------------------------------------------------------

Picture Title() {
    return DrawPicture("sm", 432, 100, Finish::kKeyed, kMenuMatte, [](cairo_t* cr) {
        UseFont(cr, Font::kSansBold, 70);
        const char* title = "BRAMBULON";
        const double w = TextWidth(cr, title);
        // The title is squeezed horizontally by min(1, 416 / w) about the centre x 216, so any
        // width fits with 8 pixels spare each side: a 520 pixel title is scaled by 0.8 to 416. The
        // height is kept.
        cairo_save(cr);
        cairo_translate(cr, 216, 0);
        cairo_scale(cr, std::min(1.0, 416 / w), 1.0);
        DrawTitleText(cr, title, -w / 2, 78, 0xFFFFFF, 0x3AA8FF, 0x040A20, 3);
        cairo_restore(cr);
    });
}

Picture Subtitle() {
    return DrawPicture("m2", 420, 156, Finish::kKeyed, kMenuMatte, [](cairo_t* cr) {
        RoundedRect(cr, 8, 104, 404, 40, 20);
        // Alpha rises from 0 to 0.85 over the first 15 percent of the band and falls back over the
        // last 15, while the colour runs from pink to blue.
        cairo_pattern_t* band = cairo_pattern_create_linear(8, 0, 412, 0);
        AddStop(band, 0, 0xFF40C0, 0.0);
        AddStop(band, 0.15, 0xC030A0, 0.85);
        AddStop(band, 0.85, 0x3060E0, 0.85);
        AddStop(band, 1, 0x3060E0, 0.0);
        cairo_set_source(cr, band);
        cairo_fill(cr);
        UseFont(cr, Font::kSansBold, 24);
        const char* text = "THE  VIRTUAL  REALITY";
        DrawTitleText(cr, text, 210 - TextWidth(cr, text) / 2, 133, 0xFFFFFF, 0xFFD8F4, 0x200020, 1.5);
    });
}

Picture BigBomb() {
    return DrawPicture("bomba", 160, 180, Finish::kKeyed, kMenuMatte, [](cairo_t* cr) {
        Glow(cr, 70, 110, 80, 0xFF6020, 0.25);
        DrawBomb(cr, 70, 110, 52, true);
        // Sparks flying from the fuse.
        Random rng(0xB0B);
        for (int i = 0; i < 9; ++i) {
            const double a = rng.Range(-kPi, 0.2);
            const double d = rng.Range(10, 26);
            Glow(cr, 125 + d * std::cos(a), 48 + d * std::sin(a), 3, 0xFFD060, 0.9);
        }
    });
}

Picture MenuItem(const std::string& name, const char* text) {
    return DrawPicture(name, 200, 40, Finish::kKeyed, kMenuMatte, [text](cairo_t* cr) {
        // Radius 16 on a 32 pixel height gives fully round ends; the text is centred on x 100.
        RoundedRect(cr, 4, 4, 192, 32, 16);
        cairo_pattern_t* pill = cairo_pattern_create_linear(0, 4, 0, 36);
        AddStop(pill, 0, 0x3A5AA0, 0.9);
        AddStop(pill, 1, 0x142448, 0.9);
        cairo_set_source(cr, pill);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(pill);
        cairo_set_line_width(cr, 1.6);
        SetColor(cr, kAccent, 0.9);
        cairo_stroke(cr);
        UseFont(cr, Font::kSansBold, 21);
        const double w = TextWidth(cr, text);
        DrawTitleText(cr, text, 100 - w / 2, 27.5, 0xFFFFFF, 0xA8E4FF, 0x061030, 1.2);
    });
}

Picture MousePointer() {
    return DrawPicture("mouse", 16, 24, Finish::kKeyed, kMenuMatte, [](cairo_t* cr) {
        // The arrow outline; it is built a second time below for the dark stroke after the
        // gradient fill.
        cairo_move_to(cr, 1, 1);
        cairo_line_to(cr, 1, 19);
        cairo_line_to(cr, 5.5, 15);
        cairo_line_to(cr, 9, 22.5);
        cairo_line_to(cr, 12, 21);
        cairo_line_to(cr, 8.5, 14);
        cairo_line_to(cr, 14, 14);
        cairo_close_path(cr);
        FillVertical(cr, 1, 22, 0xFFFFFF, 0xA8E4FF);
        cairo_move_to(cr, 1, 1);
        cairo_line_to(cr, 1, 19);
        cairo_line_to(cr, 5.5, 15);
        cairo_line_to(cr, 9, 22.5);
        cairo_line_to(cr, 12, 21);
        cairo_line_to(cr, 8.5, 14);
        cairo_line_to(cr, 14, 14);
        cairo_close_path(cr);
        cairo_set_line_width(cr, 1.3);
        SetColor(cr, 0x081020);
        cairo_stroke(cr);
    });
}

// ----- buttons -------------------------------------------------------------------------------------------------

// A button face; pressed shows it sunk in, lit shows it glowing.
void ButtonFace(cairo_t* cr, double x, double y, double w, double h, double radius, bool pressed,
                std::uint32_t base = 0x2E4A88) {
    // A near-black rim, then the face inset by 1 pixel. Raised means light above shading to dark
    // below, with a white highlight line. Pressed means the base is darkened by 0.3 and the
    // gradient reversed, so the face looks sunk.
    RoundedRect(cr, x, y, w, h, radius);
    SetColor(cr, 0x02040C);
    cairo_fill(cr);
    const std::uint32_t face = pressed ? Darken(base, 0.3) : base;
    RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, radius - 1);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(g, 0, pressed ? Darken(face, 0.3) : Lighten(face, 0.35));
    AddStop(g, 1, pressed ? Lighten(face, 0.1) : Darken(face, 0.35));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (!pressed) {
        cairo_move_to(cr, x + radius, y + 2);
        cairo_line_to(cr, x + w - radius, y + 2);
        cairo_set_line_width(cr, 1);
        SetColor(cr, 0xFFFFFF, 0.45);
        cairo_stroke(cr);
    }
}

// A button of w x h whose face leaves `left` and `top` pixels clear, where the screen takes no clicks.
Picture TextButton(const std::string& name, int w, int h, const char* text, bool pressed, std::uint32_t base,
                   double size, int left = 0, int top = 0) {
    return DrawPicture(name, w, h, Finish::kKeyed, kMenuMatte, [=](cairo_t* cr) {
        // Example, "ok": 84 x 28 with left 11 and top 5 gives a 73 x 23 face at (11, 5) with
        // corner radius 9.2. The baseline sits 0.36 of the font size below the face's centre, and
        // pressed text moves 1 pixel right and down.
        const double face_w = w - left, face_h = h - top;
        ButtonFace(cr, left, top, face_w, face_h, face_h / 2.5, pressed, base);
        UseFont(cr, Font::kSansBold, size);
        const double off = pressed ? 1 : 0;
        DrawTextCentered(cr, text, left + face_w / 2.0 + off, top + face_h / 2.0 + size * 0.36 + off,
                         pressed ? 0xB8D8FF : kTextLight);
    });
}

void Arrow(cairo_t* cr, double cx, double cy, double size, bool up, bool lit) {
    // s flips the triangle. For up, the base lies 0.45 size below cy and the tip 0.65 above: size
    // 7 at cy 11 puts the base at y 14.15 and the tip at 6.45. A lit arrow is yellow and gets a
    // glow over it.
    const double s = up ? -1 : 1;
    cairo_move_to(cr, cx - size, cy - s * size * 0.45);
    cairo_line_to(cr, cx + size, cy - s * size * 0.45);
    cairo_line_to(cr, cx, cy + s * size * 0.65);
    cairo_close_path(cr);
    SetColor(cr, lit ? 0xFFF4A0 : 0xA8C8F0);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    SetColor(cr, 0x061030);
    cairo_stroke(cr);
    if (lit) Glow(cr, cx, cy, size * 1.6, 0xFFE060, 0.45);
}

// The arrow pair of the lists: the upper arrow takes the top 23 pixels, the lower one everything from 56 down.
Picture ListArrows(const std::string& name, int lit) {
    return DrawPicture(name, 26, 80, Finish::kKeyed, kPanelBase, [lit](cairo_t* cr) {
        // lit 1 presses and lights the upper button, 2 the lower one, 0 neither; a dark groove
        // runs between them from y 25 to 55.
        ButtonFace(cr, 0, 0, 26, 22, 6, lit == 1);
        ButtonFace(cr, 0, 58, 26, 22, 6, lit == 2);
        RoundedRect(cr, 9, 25, 8, 30, 4);
        SetColor(cr, 0x0A1228);
        cairo_fill(cr);
        Arrow(cr, 13, 11, 7, true, lit == 1);
        Arrow(cr, 13, 69, 7, false, lit == 2);
    });
}

// Edit and delete: a pencil on the left half (x < 21), a cross on the right half (x > 26).
Picture EditDelete(const std::string& name, int pressed) {
    return DrawPicture(name, 47, 17, Finish::kKeyed, kPanelBase, [pressed](cairo_t* cr) {
        ButtonFace(cr, 0, 0, 21, 17, 5, pressed == 1, 0x2E6A48);
        ButtonFace(cr, 26, 0, 21, 17, 5, pressed == 2, 0x8A2A2A);
        // The pressed half's icon moves 1 pixel right and down, as TextButton's pressed text does.
        const double o1 = pressed == 1 ? 1 : 0, o2 = pressed == 2 ? 1 : 0;
        // Pencil.
        cairo_save(cr);
        // The pencil is built along the x axis about the left face's centre and turned 45° upward:
        // a yellow body, a pale tip to the right and a pink end to the left.
        cairo_translate(cr, 10.5 + o1, 8.5 + o1);
        cairo_rotate(cr, -kPi / 4);
        cairo_rectangle(cr, -5, -1.6, 8, 3.2);
        SetColor(cr, 0xFFD040);
        cairo_fill(cr);
        cairo_move_to(cr, 3, -1.6);
        cairo_line_to(cr, 6, 0);
        cairo_line_to(cr, 3, 1.6);
        SetColor(cr, 0xF0D0B0);
        cairo_fill(cr);
        cairo_rectangle(cr, -6.5, -1.6, 1.5, 3.2);
        SetColor(cr, 0xFF8080);
        cairo_fill(cr);
        cairo_restore(cr);
        // Cross.
        cairo_move_to(cr, 32.5 + o2, 4.5 + o2);
        cairo_line_to(cr, 40.5 + o2, 12.5 + o2);
        cairo_move_to(cr, 40.5 + o2, 4.5 + o2);
        cairo_line_to(cr, 32.5 + o2, 12.5 + o2);
        cairo_set_line_width(cr, 2.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColor(cr, 0xFFFFFF);
        cairo_stroke(cr);
    });
}

// A panel of the player screen with a heading and a sunk list box.
void Panel(cairo_t* cr, double w, double h, const char* heading) {
    // A near-black outline, a bevelled plate 1 pixel inside it, then a heading bar from y 6 to 32
    // carrying the title at baseline 25.
    RoundedRect(cr, 0, 0, w, h, 14);
    SetColor(cr, 0x02040C, 0.95);
    cairo_fill(cr);
    BevelPlate(cr, 1, 1, w - 2, h - 2, 13, kPanelBase, 3);
    RoundedRect(cr, 6, 6, w - 12, 26, 8);
    FillVertical(cr, 6, 32, 0x3A5AA0, 0x20386A);
    UseFont(cr, Font::kSansBold, 17);
    DrawTitleText(cr, heading, 18, 25, 0xFFFFFF, 0xA8E4FF, 0x061030, 1.2);
}

void ListBox(cairo_t* cr, double x, double y, double w, double h, double middle_y) {
    RoundedRect(cr, x, y, w, h, 5);
    SetColor(cr, 0x030812);
    cairo_fill(cr);
    // The current entry's band.
    RoundedRect(cr, x + 2, middle_y, w - 4, 24, 4);
    SetColor(cr, 0x1A4A2A, 0.9);
    cairo_fill(cr);
    RoundedRect(cr, x, y, w, h, 5);
    cairo_set_line_width(cr, 1);
    SetColor(cr, 0x8AA8D8, 0.6);
    cairo_stroke(cr);
}

// "eyn", drawn at (-10, 200): name field at 73..218 x 38..66 in its own pixels, player rows from (77, 77),
// arrows at (48, 78), edit/delete at (224, 160), add button at (216, 40).
Picture NamePanel() {
    return DrawPicture("eyn", 280, 190, Finish::kKeyed, kMenuMatte, [](cairo_t* cr) {
        Panel(cr, 278, 188, "   Players");
        // The name field is dark with an accent border; "new name" is written to its left at x 20.
        RoundedRect(cr, 71, 38, 143, 28, 5);
        SetColor(cr, 0x02060E);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.4);
        SetColor(cr, kAccent, 0.8);
        cairo_stroke(cr);
        UseFont(cr, Font::kSansItalic, 10);
        DrawText(cr, "new name", 20, 56, 0x9AB4E0);
        // The list spans y 74 to 158, with its current row band from 99 to 123.
        ListBox(cr, 74, 74, 198, 84, 99);
        UseFont(cr, Font::kSansItalic, 10);
        const char* hint = "edit / delete";
        // The hint is right-aligned to end at x 218.
        DrawText(cr, hint, 218 - TextWidth(cr, hint), 173, 0x9AB4E0);
    });
}

// "cal", drawn at (311, 221): level rows from (60, 58), arrows at (19, 54).
Picture LevelPanel() {
    return DrawPicture("cal", 320, 160, Finish::kKeyed, kMenuMatte, [](cairo_t* cr) {
        Panel(cr, 318, 158, "Levels");
        // The list spans y 52 to 136, with its current row band from 82 to 106.
        ListBox(cr, 54, 52, 256, 84, 82);
        UseFont(cr, Font::kSansItalic, 10);
        DrawText(cr, "red levels are not open yet", 56, 150, 0x9AB4E0);
    });
}

Picture Label(const std::string& name, int w, const char* text) {
    return DrawPicture(name, w, 24, Finish::kKeyed, kMenuMatte, [w, text](cairo_t* cr) {
        UseFont(cr, Font::kSansBold, 17);
        const double tw = TextWidth(cr, text);
        // The text is right-aligned, ending 6 pixels before the picture's right edge.
        DrawTitleText(cr, text, w - 6 - tw, 18, 0xFFFFFF, 0xA8E4FF, 0x061030, 1.2);
    });
}

Picture Toggle(const std::string& name, bool on) {
    return DrawPicture(name, 24, 24, Finish::kKeyed, kMenuMatte, [on](cairo_t* cr) {
        cairo_arc(cr, 12, 12, 11, 0, 2 * kPi);
        SetColor(cr, 0x02040C);
        cairo_fill(cr);
        // A green sphere with a check when on, a red one with a cross when off; either mark is
        // finished by the single stroke below.
        Sphere(cr, 12, 12, 10, on ? 0x22B04A : 0xB02A2A);
        cairo_set_line_width(cr, 2.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColor(cr, 0xFFFFFF);
        if (on) {
            cairo_move_to(cr, 7, 12.5);
            cairo_line_to(cr, 10.5, 16);
            cairo_line_to(cr, 17, 8);
        } else {
            cairo_move_to(cr, 8, 8);
            cairo_line_to(cr, 16, 16);
            cairo_move_to(cr, 16, 8);
            cairo_line_to(cr, 8, 16);
        }
        cairo_stroke(cr);
    });
}

Picture SliderTrack() {
    return DrawPicture("ops", 200, 10, Finish::kKeyed, kMenuMatte, [](cairo_t* cr) {
        RoundedRect(cr, 0, 0, 200, 10, 5);
        SetColor(cr, 0x02040C);
        cairo_fill(cr);
        RoundedRect(cr, 1.5, 2, 197, 6, 3);
        // The fill runs green to yellow to red from left to right along the track.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 200, 0);
        AddStop(g, 0, 0x2A8A4A);
        AddStop(g, 0.5, 0xC8B020);
        AddStop(g, 1, 0xC83020);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    });
}

Picture SliderKnob() {
    return DrawPicture("opss", 16, 20, Finish::kKeyed, kMenuMatte, [](cairo_t* cr) {
        ButtonFace(cr, 0, 0, 16, 20, 4, false, 0x8A9AB8);
        for (int i = 0; i < 3; ++i) {
            // Three grip lines across the knob's middle, at y 6.5, 10 and 13.5.
            cairo_move_to(cr, 4.5, 6.5 + i * 3.5);
            cairo_line_to(cr, 11.5, 6.5 + i * 3.5);
        }
        cairo_set_line_width(cr, 1);
        SetColor(cr, 0x202838);
        cairo_stroke(cr);
    });
}

Picture Portrait(const std::string& name, int w, const char* caption, bool ball) {
    return DrawPicture(name, w, 100, Finish::kKeyed, kMenuMatte, [=](cairo_t* cr) {
        RoundedRect(cr, 1, 1, w - 2, 98, 12);
        SetColor(cr, 0x02040C, 0.9);
        cairo_fill(cr);
        RoundedRect(cr, 2, 2, w - 4, 96, 11);
        FillVertical(cr, 2, 98, 0x2A4A8A, 0x0C1632);
        // The glow behind the figure is red for the ball and yellow for the robot; the caption is
        // centred beneath at baseline 92.
        Glow(cr, w / 2.0, 44, 40, ball ? 0xFF5050 : 0xFFE060, 0.3);
        if (ball) {
            BallPose p;
            p.look_x = 0.6;
            DrawBall(cr, w / 2.0, 42, 62, p);
        } else {
            RobotPose p;
            p.wave = 1;
            DrawRobot(cr, w / 2.0, 44, 66, p);
        }
        UseFont(cr, Font::kSansBold, 16);
        const double tw = TextWidth(cr, caption);
        DrawTitleText(cr, caption, w / 2.0 - tw / 2, 92, 0xFFFFFF, 0xA8E4FF, 0x061030, 1.2);
    });
}

Picture Caption(const std::string& name, int w, int h, const char* text, double size) {
    return DrawPicture(name, w, h, Finish::kKeyed, kMenuMatte, [=](cairo_t* cr) {
        UseFont(cr, Font::kSansBold, size);
        const double tw = TextWidth(cr, text);
        // The text is centred both ways. For "selectyourcharacter", 40 high at size 26, the
        // baseline lands at 20 + 9.36 = 29.36.
        DrawTitleText(cr, text, w / 2.0 - tw / 2, h / 2.0 + size * 0.36, 0xFFFFFF, 0xA8E4FF, 0x061030, 1.5);
    });
}

Picture PageArrows() {
    return DrawPicture("updown", 100, 57, Finish::kKeyed, 0x080E24, [](cairo_t* cr) {
        // Two raised buttons, at y 0 to 23 and 34 to 57, each with its arrow centred and a small
        // key label at the left.
        ButtonFace(cr, 0, 0, 100, 23, 8, false);
        ButtonFace(cr, 0, 34, 100, 23, 8, false);
        Arrow(cr, 50, 11.5, 9, true, false);
        Arrow(cr, 50, 45.5, 9, false, false);
        UseFont(cr, Font::kSans, 9);
        DrawText(cr, "PgUp", 6, 15, 0xC8D8F0);
        DrawText(cr, "PgDn", 6, 49, 0xC8D8F0);
    });
}

// ----- help pages and credits ----------------------------------------------------------------------------------

Picture HelpPagePicture(const std::string& name, const HelpPage& page, const std::vector<Picture>& tiles,
                        const std::vector<Picture>& game) {
    // Layout: the title and a rule at y 74, then the intro wrapped to 552 pixels in 19 pixel lines
    // from y 98, then the entries spread over the space left above y 390.
    return DrawPicture(name, 640, 480, Finish::kKeyed, 0x080E24, [&](cairo_t* cr) {
        UseFont(cr, Font::kSansBold, 30);
        DrawTitleText(cr, page.title, 44, 62, 0xFFFFFF, 0x9AD8FF, 0x06102A, 2);
        cairo_move_to(cr, 44, 74);
        cairo_line_to(cr, 596, 74);
        cairo_set_line_width(cr, 1.5);
        SetColor(cr, kAccent, 0.6);
        cairo_stroke(cr);
        UseFont(cr, Font::kSansItalic, 15);
        double y = 98;
        for (const std::string& line : WrapText(cr, page.intro, 552)) {
            DrawText(cr, line, 44, y, 0xC8D8F0);
            y += 19;
        }
        y += 8;
        // If any entry has tiles or a game item, the page shows pictures and every entry is laid
        // out as a picture row.
        const bool any_picture = std::any_of(page.entries.begin(), page.entries.end(),
                                             [](const PageEntry& e) { return !e.tiles.empty() || e.game_item >= 0; });
        // Pages with pictures put the words beside them; a page of keys is a table: key, then what it does.
        const double text_x = any_picture ? 150 : 190;
        constexpr double kLine = 17.5;
        const double bottom = 390;
        UseFont(cr, Font::kSans, 14.5);
        std::vector<std::vector<std::string>> wrapped;
        std::vector<double> blocks;
        double total = 0;
        for (const PageEntry& entry : page.entries) {
            // Text after a tab is the description; with no tab the whole text is used. The wrap
            // width is 446 beside pictures and 406 in a key table.
            const std::size_t tab = entry.text.find('\t');
            const std::string_view words = tab == std::string_view::npos ? entry.text : entry.text.substr(tab + 1);
            wrapped.push_back(WrapText(cr, words, 596 - text_x));
            const double text_height = static_cast<double>(wrapped.back().size()) * kLine;
            // Picture rows are at least 40 pixels, the height of an unscaled tile, even for a
            // single line of text.
            blocks.push_back(any_picture ? std::max(40.0, text_height) : text_height);
            total += blocks.back();
        }
        // Spare height down to y 390 is shared out as the gap after each entry, held between 2 and
        // 18; max(1, ...) keeps a page with no entries from dividing by zero. Example: entries
        // start at y 140 and five 40 pixel blocks total 200, so the gap is (390 - 140 - 200) / 5 =
        // 10.
        const double gap = std::clamp((bottom - y - total) / std::max(1.0, static_cast<double>(page.entries.size())),
                                      2.0, 18.0);
        for (std::size_t i = 0; i < page.entries.size(); ++i) {
            const PageEntry& entry = page.entries[i];
            const double block = blocks[i];
            if (any_picture) {
                double px = 44;
                // More than two tiles are drawn at 0.8, so each is 32 pixels with 4 between; each
                // tile is centred vertically in its block.
                const double scale = entry.tiles.size() > 2 ? 0.8 : 1.0;
                for (int tile : entry.tiles) {
                    // Only tile 65 is painted with the entry's game_pattern; every other tile uses
                    // pattern 0.
                    PaintPicture(cr, tiles[static_cast<std::size_t>(tile)], tile == 65 ? entry.game_pattern : 0, px,
                                 y + (block - 40 * scale) / 2, scale);
                    px += 40 * scale + 4;
                }
                // An entry with neither tiles nor a game item gets a glowing dot as its bullet.
                if (entry.tiles.empty() && entry.game_item < 0) Glow(cr, 64, y + block / 2, 5, kAccent, 0.9);
                if (entry.game_item >= 0) {
                    const Picture& picture = game[static_cast<std::size_t>(entry.game_item)];
                    // Game pictures whose pattern is wider than 60 are halved. The height, which
                    // centres the picture in the block, is the pattern's when set and otherwise
                    // the whole picture's.
                    const double shrink = picture.pattern_width > 60 ? 0.5 : 1.0;
                    const double h = (picture.pattern_height > 0 ? picture.pattern_height : picture.height) * shrink;
                    PaintPicture(cr, picture, entry.game_pattern, px, y + (block - h) / 2, shrink);
                    if (entry.game_item == 0) {  // show both heroes
                        // game[8] is painted 44 pixels further right at full size, centred as a 40
                        // pixel item.
                        PaintPicture(cr, game[8], 0, px + 44, y + (block - 40) / 2);
                    }
                }
            } else {
                // Key tables draw the text before the tab in bold yellow at x 56 as the key.
                const std::size_t tab = entry.text.find('\t');
                UseFont(cr, Font::kSansBold, 14.5);
                DrawText(cr, entry.text.substr(0, tab), 56, y + 13, 0xFFE680);
            }
            UseFont(cr, Font::kSans, 14.5);
            // The wrapped lines are centred in the block, with 13 added for the baseline: one line
            // in a 40 pixel block starts at y + 11.25 + 13.
            double ty = y + (block - static_cast<double>(wrapped[i].size()) * kLine) / 2 + 13;
            for (const std::string& line : wrapped[i]) {
                DrawText(cr, line, text_x, ty, kTextLight);
                ty += kLine;
            }
            y += block + gap;
        }
    });
}

Picture PageNumber(int page) {
    return DrawPicture("p" + std::to_string(page), 100, 30, Finish::kKeyed, 0x080E24, [page](cairo_t* cr) {
        RoundedRect(cr, 1, 1, 98, 28, 10);
        SetColor(cr, 0x142448, 0.9);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.2);
        SetColor(cr, kAccent, 0.7);
        cairo_stroke(cr);
        UseFont(cr, Font::kSansBold, 14);
        // The total of 7 is fixed, as are the seven numbers MakeMenuPictures makes.
        const std::string text = "Page " + std::to_string(page) + " of 7";
        DrawTextCentered(cr, text, 50, 20, kTextLight);
    });
}

Picture Credits() {
    // A tall strip 390 wide, whose first line is drawn at y 90.
    constexpr int kWidth = 390, kHeight = 1685;
    return DrawPicture("credits", kWidth, kHeight, Finish::kKeyed, 0x080E24, [](cairo_t* cr) {
        double y = 90;
        const auto& lines = CreditLines();
        for (std::string_view line : lines) {
            // An empty line adds 22 pixels of space. A line starting with '#' is a heading drawn
            // without the '#': 14 pixels above, bold at size 22, 32 after. Any other line is
            // centred body text taking 25 pixels.
            if (line.empty()) {
                y += 22;
            } else if (line[0] == '#') {
                y += 14;
                UseFont(cr, Font::kSansBold, 22);
                const std::string text(line.substr(1));
                const double w = TextWidth(cr, text);
                DrawTitleText(cr, text, kWidth / 2.0 - w / 2, y, 0xFFFFFF, 0x9AD8FF, 0x06102A, 1.5);
                y += 32;
            } else {
                UseFont(cr, Font::kSans, 17);
                DrawTextCentered(cr, line, kWidth / 2.0, y, 0xD8E4FF);
                y += 25;
            }
        }
        // The two heroes wave goodbye at the end, which comes to rest in the window.
        BallPose ball;
        ball.look_x = 1;
        // The heroes and infotrons are placed from the strip's bottom, not from y, so their place
        // does not depend on how far the credit text runs.
        DrawBall(cr, kWidth / 2.0 - 50, kHeight - 150, 60, ball);
        RobotPose robot;
        robot.wave = 1;
        DrawRobot(cr, kWidth / 2.0 + 50, kHeight - 148, 66, robot);
        for (int i = 0; i < 5; ++i) DrawInfotron(cr, kWidth / 2.0 - 100 + i * 50, kHeight - 88, 12, i * 0.6);
    });
}

}  // namespace

std::vector<Picture> MakeMenuPictures(const std::vector<Picture>& tiles, const std::vector<Picture>& game) {
    std::vector<Picture> items;
    items.push_back(Intro());
    items.push_back(MenuBackground());
    items.push_back(Subtitle());
    items.push_back(Title());
    items.push_back(BigBomb());
    items.push_back(MousePointer());
    // The bar is drawn from y 415 but takes clicks from y 420, and ok from x 331: the faces start there.
    items.push_back(TextButton("ok", 84, 28, "OK", false, 0x2E6A48, 16, 11, 5));
    items.push_back(TextButton("oks", 84, 28, "OK", true, 0x2E6A48, 16, 11, 5));
    items.push_back(TextButton("back", 61, 28, "Back", false, 0x6A3A3A, 15, 0, 5));
    items.push_back(TextButton("backs", 61, 28, "Back", true, 0x6A3A3A, 15, 0, 5));
    items.push_back(MenuItem("sg", "Start game"));
    items.push_back(MenuItem("op", "Options"));
    items.push_back(MenuItem("in", "Information"));
    items.push_back(MenuItem("cr", "Credits"));
    items.push_back(MenuItem("exit", "Exit"));
    items.push_back(TextButton("add", 56, 20, "Add", false, 0x2E6A48, 12));
    items.push_back(TextButton("adda", 56, 20, "Add", true, 0x2E6A48, 12));
    items.push_back(ListArrows("butoane", 0));
    items.push_back(ListArrows("butoane1", 1));
    items.push_back(ListArrows("butoane2", 2));
    items.push_back(LevelPanel());
    // The text cursor: a 2 x 18 cyan bar with an opaque finish.
    items.push_back(DrawPicture("cursor", 2, 18, Finish::kOpaque, 0, [](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 2, 18);
        SetColor(cr, 0x00FFFF);
        cairo_fill(cr);
    }));
    items.push_back(EditDelete("ex", 0));
    items.push_back(EditDelete("ex1", 1));
    items.push_back(EditDelete("ex2", 2));
    items.push_back(NamePanel());
    items.push_back(Label("opmusic", 64, "Music"));
    items.push_back(Label("opsounds", 69, "Sounds"));
    items.push_back(Label("optips", 62, "Tips"));
    items.push_back(Label("opspeed", 158, "Game speed"));
    items.push_back(Toggle("opon", true));
    items.push_back(Toggle("opoff", false));
    items.push_back(SliderTrack());
    items.push_back(SliderKnob());
    items.push_back(Portrait("ballmeniu", 92, "Eddie", true));
    items.push_back(Portrait("bnmeniu", 140, "Murphy", false));
    items.push_back(Caption("selectyourcharacter", 400, 40, "Select your character", 26));
    items.push_back(InfoBackground());
    items.push_back(CreditsFrame());
    items.push_back(Credits());
    const auto& pages = HelpPages();
    // Help pages are named c, c1, c2 and so on; the first has no number.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        items.push_back(HelpPagePicture(i == 0 ? "c" : "c" + std::to_string(i), pages[i], tiles, game));
    }
    items.push_back(PageArrows());
    // Seven page numbers, p1 to p7, matching the fixed total that PageNumber prints.
    for (int page = 1; page <= 7; ++page) items.push_back(PageNumber(page));
    return items;
}

}  // namespace assetgen
