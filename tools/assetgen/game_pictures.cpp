/*
 * Paints every picture of the game archive with cairo, using the drawing helpers. Each maker
 * returns a Picture from DrawPicture (one image) or DrawStrip (frames side by side), given a
 * finish and the matte colour it is finished against. Keyed pictures name the background they are
 * shown over: the field, the panel wells or the panel steel. MakeGamePictures pushes the items in
 * a fixed order, and that order is their item number, so inserting or removing one shifts every
 * later number.
 */
#include "game_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "assets/asset_names.h"
#include "paint.h"
#include "props.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kFieldMatte = 0x0A1228;  // what the heroes and the explosion are usually drawn over
constexpr std::uint32_t kPanelWell = 0x081018;   // the recessed wells of the status panel
// The matte behind the small logo.
constexpr std::uint32_t kPanelSteel = 0x2E3A52;
// Shared by the digits, their glow and the colon, so the clock and counters match.
constexpr std::uint32_t kDigitColor = 0x7CFFB0;

// ----- the heroes -----------------------------------------------------------------------------------------------

Picture Ball(const std::string& name, int frames, const std::function<BallPose(int)>& pose) {
    // Each frame f is drawn from pose(f), centred in a 40 x 40 cell.
    return DrawStrip(name, 40, 40, frames, Finish::kKeyed, kFieldMatte,
                     [&](cairo_t* cr, int f) { DrawBall(cr, 20, 20, 38, pose(f)); });
}

Picture Robot(const std::string& name, int frames, const std::function<RobotPose(int)>& pose) {
    // The robot sits one pixel lower than the ball in the same 40 x 40 cell.
    return DrawStrip(name, 40, 40, frames, Finish::kKeyed, kFieldMatte,
                     [&](cairo_t* cr, int f) { DrawRobot(cr, 20, 21, 38, pose(f)); });
}

// Pushes 14 items: eight ball pictures, then six robot pictures, each group in alphabetical order
// of name. These become items 0 to 13.
void AddHeroes(std::vector<Picture>& items) {
    // Frame 0 of the plain picture is the standing one; frames 0..3 loop as the idle animation.
    items.push_back(Ball("ball", 4, [](int f) {
        BallPose p;
        if (f == 1) p.look_x = -1;
        if (f == 2) p.blink = 1;
        if (f == 3) p.look_x = 1;
        return p;
    }));
    // Two-frame walk: frame 0 steps with -1 and frame 1 with +1.
    items.push_back(Ball("balld", 2, [](int f) { BallPose p; p.look_x = 1; p.step = f ? 1 : -1; return p; }));
    // Single squashed frames, facing right here and left in the next item.
    items.push_back(Ball("ballid", 1, [](int) { BallPose p; p.look_x = 1; p.squash = 1; p.step = 0.5; return p; }));
    items.push_back(Ball("ballis", 1, [](int) { BallPose p; p.look_x = -1; p.squash = 1; p.step = 0.5; return p; }));
    items.push_back(Ball("balljos", 2, [](int f) { BallPose p; p.look_y = 1; p.step = f ? 1 : -1; return p; }));
    items.push_back(Ball("ballmort", 1, [](int) { BallPose p; p.dead = true; return p; }));
    items.push_back(Ball("balls", 2, [](int f) { BallPose p; p.look_x = -1; p.step = f ? 1 : -1; return p; }));
    items.push_back(Ball("ballsus", 2, [](int f) {
        BallPose p;
        p.look_y = -1;
        p.step = f ? 1 : -1;
        // Only frame 0 is squashed, so the climb alternates crouched and stretched.
        p.squash = f ? 0.0 : 0.4;
        return p;
    }));
    items.push_back(Robot("eddie", 4, [](int f) {
        RobotPose p;
        // The wave values are 0, 0.5, 1, 0.5 over frames 0 to 3, so the arm goes up and back in
        // the loop.
        p.wave = f == 0 ? 0.0 : (f == 2 ? 1.0 : 0.5);
        return p;
    }));
    items.push_back(Robot("eddied", 2, [](int f) {
        RobotPose p;
        p.facing = Facing::kRight;
        p.step = f ? 1 : -1;
        // Frame 0 leans by 0.6 and frame 1 stands upright.
        p.lean = f ? 0 : 0.6;
        return p;
    }));
    items.push_back(Robot("eddiejos", 2, [](int f) { RobotPose p; p.step = f ? 1 : -1; return p; }));
    items.push_back(Robot("eddiemort", 1, [](int) { RobotPose p; p.dead = true; return p; }));
    items.push_back(Robot("eddies", 2, [](int f) {
        RobotPose p;
        p.facing = Facing::kLeft;
        p.step = f ? 1 : -1;
        p.lean = f ? 0 : 0.6;
        return p;
    }));
    items.push_back(Robot("eddiesus", 2, [](int f) {
        RobotPose p;
        p.facing = Facing::kBack;
        p.step = f ? 1 : -1;
        return p;
    }));
}

// ----- the explosion: a flash, a fireball that swells over the 3 x 3 cells, then smoke and embers --------------

void ExplosionFrame(cairo_t* cr, int f) {
    // The centre of the 120 x 120 frame.
    const double cx = 60, cy = 60;
    if (f == 0) {  // the white-hot flash
        Glow(cr, cx, cy, 58, 0xFFC040, 0.95);
        Glow(cr, cx, cy, 36, 0xFFFFFF, 1.0);
        for (int i = 0; i < 12; ++i) {
            const double a = i * 2 * kPi / 12 + 0.13;
            const double len = i % 2 ? 40 : 56;
            cairo_move_to(cr, cx + 10 * std::cos(a), cy + 10 * std::sin(a));
            cairo_line_to(cr, cx + len * std::cos(a), cy + len * std::sin(a));
        }
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColor(cr, 0xFFF8E0, 0.9);
        cairo_stroke(cr);
        return;
    }
    const double t = f / 10.0;
    // Frame 1 (t = 0.1) clamps to 1, frame 5 gives 1 - 0.35 / 0.55 = 0.36, and frame 7 gives 0.
    const double fire = std::clamp(1.0 - (t - 0.15) / 0.55, 0.0, 1.0);  // full until frame 1, gone by frame 7
    // Smoke stays full through frame 6 and is still 1 - 0.4 / 0.45 = 0.11 at frame 10, the last
    // one.
    const double smoke_fade = std::clamp(1.0 - (t - 0.6) / 0.45, 0.0, 1.0);
    // The radius is 34 at t = 0, 54.6 at frame 3, and reaches its cap of 58 from frame 4.
    const double radius = 34 + 24 * std::min(1.0, t / 0.35);
    // The same billows in every frame, so the cloud grows and rises instead of flickering.
    // Billows spread evenly over the disc (a sunflower pattern), each a little jittered.
    Random rng(0xB00A);
    constexpr int kBillows = 30;
    for (int i = 0; i < kBillows; ++i) {
        // 2.39996 radians is the golden angle. Together with a distance of sqrt((i + 0.5) / 30),
        // running from 0.13 for i = 0 to 0.99 for i = 29, the billows cover the disc at even
        // density.
        const double a = i * 2.39996 + rng.Range(-0.3, 0.3);
        const double d = std::sqrt((i + 0.5) / kBillows) * rng.Range(0.85, 1.0);
        const double size = rng.Range(15, 24);
        // Billows rise by t * t * 14, which is 14 pixels by frame 10.
        const double px = cx + d * radius * std::cos(a), py = cy + d * radius * std::sin(a) - t * t * 14;
        // The inner 0.35 of the disc blends pale yellow to amber, and the rest blends orange to
        // deep red. The billow colour is then weighted between smoke and flame by fire.
        const std::uint32_t flame = d < 0.35 ? Mix(0xFFF6C8, 0xFFC040, d / 0.35)
                                             : Mix(0xFFA020, 0xC02808, (d - 0.35) / 0.65);
        const std::uint32_t smoke = Mix(0x7A6A62, 0x3A3436, d);
        Glow(cr, px, py, size * (0.85 + 0.5 * t), Mix(smoke, flame, fire), 0.97 * smoke_fade);
    }
    // The bright core shows only while fire is above zero, frames 1 to 6.
    if (fire > 0) {
        Glow(cr, cx, cy, radius * 0.8, 0xFFE080, fire * 0.85);
        Glow(cr, cx, cy, radius * 0.42, 0xFFFFF0, fire * 0.9);
    }
    // Embers fly out and cool.
    Random sparks(0xE3B);
    // The embers use their own fixed seed, so each ember keeps its direction across frames and
    // does not depend on how many numbers the billows draw.
    for (int i = 0; i < 16; ++i) {
        const double a = sparks.Range(0, 2 * kPi);
        // Embers start 18 out and spread with t, falling by t * t * 10.
        const double d = 18 + t * sparks.Range(30, 46);
        const double x = cx + d * std::cos(a), y = cy + d * std::sin(a) + t * t * 10;
        // Heat goes from 1 at t = 0 down to 0.2 at frame 10.
        const double heat = 1.0 - t * 0.8;
        Glow(cr, x, y, 4, Mix(0xC03010, 0xFFC040, heat), 0.95);
        cairo_arc(cr, x, y, 1.3, 0, 2 * kPi);
        SetColor(cr, Mix(0xFF8040, 0xFFF8D0, heat));
        cairo_fill(cr);
    }
}

// ----- the status panel and its icons --------------------------------------------------------------------------

void Well(cairo_t* cr, double x, double y, double w, double h) {
    // A faint light outline one pixel outside, a dark gradient inside, and a black line under the
    // top edge make the well look recessed.
    RoundedRect(cr, x - 1, y - 1, w + 2, h + 2, 5);
    SetColor(cr, 0x8A9AB8, 0.5);
    cairo_fill(cr);
    RoundedRect(cr, x, y, w, h, 4);
    FillVertical(cr, y, y + h, 0x03060A, kPanelWell);
    cairo_move_to(cr, x + 3, y + 1.5);
    cairo_line_to(cr, x + w - 3, y + 1.5);
    cairo_set_line_width(cr, 1);
    SetColor(cr, 0x000000, 0.8);
    cairo_stroke(cr);
}

void Label(cairo_t* cr, const char* text, double x, double y) {
    UseFont(cr, Font::kSansBold, 10);
    // A dark copy one pixel down and right serves as the drop shadow.
    DrawText(cr, text, x + 1, y + 1, 0x0A0E18);
    DrawText(cr, text, x, y, 0x9AB4E0);
}

Picture StatusPanel() {
    // The panel is opaque with no key, so every pixel is kept.
    return DrawPicture("status", 640, 79, Finish::kOpaque, 0, [](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 640, 79);
        FillVertical(cr, 0, 79, 0x3A4868, 0x141C2C);
        // Brushed lines.
        Random rng(0x57A7);
        // The fixed seed gives the same 60 strokes on every run.
        for (int i = 0; i < 60; ++i) {
            const double y = rng.Range(4, 78);
            cairo_move_to(cr, rng.Range(0, 600), y);
            cairo_rel_line_to(cr, rng.Range(30, 160), 0);
            cairo_set_line_width(cr, 0.6);
            SetColor(cr, 0xFFFFFF, rng.Range(0.02, 0.06));
            cairo_stroke(cr);
        }
        // Top rim: a lit edge with a glowing line.
        cairo_rectangle(cr, 0, 0, 640, 4);
        FillVertical(cr, 0, 4, 0xA8B8D8, 0x4A5878);
        cairo_rectangle(cr, 0, 4, 640, 1);
        SetColor(cr, 0x40C0FF, 0.6);
        cairo_fill(cr);
        // Bombs: icon at (20, 41), two digits from (55, 40).
        Label(cr, "BOMBS", 20, 30);
        Well(cr, 14, 36, 72, 40);
        // Lives: hearts from (175, 53), one every 23 pixels, up to six.
        Label(cr, "LIVES", 175, 43);
        Well(cr, 169, 49, 146, 26);
        // These dots sit where each heart is placed. An 18 x 18 item at (175 + k * 23, 53) has its
        // centre at (184 + k * 23, 62), matching the dot EmptyLifeSlot draws.
        for (int k = 0; k < 6; ++k) {
            cairo_arc(cr, 175 + k * 23 + 9, 62, 3, 0, 2 * kPi);
            SetColor(cr, 0x1A2030);
            cairo_fill(cr);
        }
        // Infotrons: icon at (500, 19), digits from (540, 18); time: icon at (505, 49), digits from (540, 48).
        Well(cr, 494, 13, 138, 30);
        Well(cr, 494, 45, 138, 30);
        Label(cr, "INFOTRONS", 415, 32);
        Label(cr, "TIME", 451, 64);
        // The name plate in the middle.
        UseFont(cr, Font::kSansBold, 22);
        DrawTitleText(cr, "BRAMBULON", 182, 31, 0xE8F4FF, 0x6A9AD8, 0x0A1020, 1.5);
        UseFont(cr, Font::kSansItalic, 9);
        DrawText(cr, "the virtual reality", 246, 44, 0x7A90B8);
        // Rivets.
        for (double x : {6.0, 96.0, 160.0, 326.0, 484.0, 634.0}) {
            Sphere(cr, x, 12, 2, 0x6A7A98);
            Sphere(cr, x, 72, 2, 0x6A7A98);
        }
    });
}

Picture Digit(int digit) {
    // The character is '0' + digit, so digit must be 0 to 9.
    return DrawPicture("digit" + std::to_string(digit), 12, 18, Finish::kKeyed, kPanelWell, [digit](cairo_t* cr) {
        UseFont(cr, Font::kMonoBold, 18);
        const std::string text(1, static_cast<char>('0' + digit));
        Glow(cr, 6, 9, 8, kDigitColor, 0.25);
        // Centred on x 6 with baseline 15 in the 12 x 18 cell, over a faint glow.
        DrawTextCentered(cr, text, 6, 15, kDigitColor);
    });
}

Picture Separator() {
    return DrawPicture("separator", 12, 18, Finish::kKeyed, kPanelWell, [](cairo_t* cr) {
        cairo_move_to(cr, 9, 3);
        cairo_line_to(cr, 3, 15);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColor(cr, 0x5AA0C8);
        cairo_stroke(cr);
    });
}

Picture Colon() {
    // Drawn two pixels higher than the digits, so its dots sit at 5 and 13 to line up with them.
    return DrawPicture("colon", 8, 20, Finish::kKeyed, kPanelWell, [](cairo_t* cr) {
        for (double y : {8.0, 15.0}) {
            cairo_arc(cr, 4, y, 1.8, 0, 2 * kPi);
            SetColor(cr, kDigitColor);
            cairo_fill(cr);
        }
    });
}

Picture TimeIcon() {
    // A 22-pixel clock face centred at (11, 11), drawn with a gradient, an outline, 12 ticks, and
    // red hands.
    return DrawPicture("timeicon", 30, 22, Finish::kKeyed, kPanelWell, [](cairo_t* cr) {
        cairo_arc(cr, 11, 11, 9.5, 0, 2 * kPi);
        FillVertical(cr, 1, 21, 0xF0F4FF, 0x9AA8C0);
        cairo_arc(cr, 11, 11, 9.5, 0, 2 * kPi);
        cairo_set_line_width(cr, 1.6);
        SetColor(cr, 0x3A4A68);
        cairo_stroke(cr);
        // One tick every 30 degrees, from radius 6.8 to 8.
        for (int k = 0; k < 12; ++k) {
            const double a = k * kPi / 6;
            cairo_move_to(cr, 11 + 6.8 * std::cos(a), 11 + 6.8 * std::sin(a));
            cairo_line_to(cr, 11 + 8 * std::cos(a), 11 + 8 * std::sin(a));
        }
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // One hand points straight up and the other points down-right to (15, 13).
        cairo_move_to(cr, 11, 11);
        cairo_line_to(cr, 11, 5);
        cairo_move_to(cr, 11, 11);
        cairo_line_to(cr, 15, 13);
        cairo_set_line_width(cr, 1.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColor(cr, 0xC02020);
        cairo_stroke(cr);
    });
}

Picture InfotronIcon() {
    return DrawPicture("infotronicon", 34, 22, Finish::kKeyed, kPanelWell,
                       [](cairo_t* cr) { DrawInfotron(cr, 14, 11, 10, 0.3); });
}

Picture LifeIcon() {
    return DrawPicture("life", 18, 18, Finish::kKeyed, kPanelWell, [](cairo_t* cr) { DrawHeart(cr, 9, 9.5, 16); });
}

Picture BombIcon() {
    return DrawPicture("bombicon", 32, 32, Finish::kKeyed, kPanelWell,
                       [](cairo_t* cr) { DrawBomb(cr, 14, 18, 11, true); });
}

// ----- labels and banners --------------------------------------------------------------------------------------

Picture Plate(const std::string& name, int w, int h, std::uint32_t base, const std::function<void(cairo_t*)>& content) {
    // A one-pixel black rim, a bevelled plate inset by 2, then the caller's content drawn on top.
    return DrawPicture(name, w, h, Finish::kKeyed, kFieldMatte, [&](cairo_t* cr) {
        RoundedRect(cr, 1, 1, w - 2, h - 2, 10);
        SetColor(cr, 0x000000, 0.9);
        cairo_fill(cr);
        BevelPlate(cr, 2, 2, w - 4, h - 4, 9, base, 3);
        content(cr);
    });
}

Picture PauseLabel() {
    return Plate("pause", 124, 48, 0x2A4A7A, [](cairo_t* cr) {
        UseFont(cr, Font::kSansBold, 26);
        // The text is centred by hand: 62 is half the 124-pixel width.
        const double w = TextWidth(cr, "PAUSE");
        DrawTitleText(cr, "PAUSE", 62 - w / 2, 34, 0xFFFFFF, 0x9AC8FF, 0x0A1428, 1.5);
    });
}

Picture Banner(const std::string& name, std::uint32_t base, const char* title, const char* line,
               std::uint32_t title_top, std::uint32_t title_bottom, const std::function<void(cairo_t*)>& emblem) {
    // Every banner is 228 x 134, and 114 is its horizontal centre.
    return Plate(name, 228, 134, base, [&](cairo_t* cr) {
        // A translucent dark panel behind the emblem and the two lines of text.
        RoundedRect(cr, 10, 10, 208, 114, 6);
        SetColor(cr, 0x000000, 0.35);
        cairo_fill(cr);
        emblem(cr);
        UseFont(cr, Font::kSansBold, 28);
        const double w = TextWidth(cr, title);
        DrawTitleText(cr, title, 114 - w / 2, 88, title_top, title_bottom, 0x100808, 2);
        UseFont(cr, Font::kSans, 13);
        DrawTextCentered(cr, line, 114, 112, 0xE8ECF4);
    });
}

Picture MessageBar() {
    return DrawPicture("mesajfond", 500, 22, Finish::kKeyed, kFieldMatte, [](cairo_t* cr) {
        // A brown outer capsule, a cream gradient inside it, a white highlight line, and a red
        // stud near each end.
        RoundedRect(cr, 0.5, 0.5, 499, 21, 10.5);
        SetColor(cr, 0x5A4A20);
        cairo_fill(cr);
        RoundedRect(cr, 1.5, 1.5, 497, 19, 9.5);
        FillVertical(cr, 1.5, 20.5, 0xFFF8E0, 0xE8D8A8);
        cairo_move_to(cr, 12, 3);
        cairo_line_to(cr, 488, 3);
        cairo_set_line_width(cr, 1);
        SetColor(cr, 0xFFFFFF, 0.8);
        cairo_stroke(cr);
        for (double x : {11.0, 489.0}) {
            cairo_arc(cr, x, 11, 3, 0, 2 * kPi);
            SetColor(cr, 0xC04030);
            cairo_fill(cr);
        }
    });
}

// Filler beside small levels: machine plating that tiles every 160 pixels.
Picture Filler() {
    // Four by four plates of 40 pixels, so the picture tiles seamlessly every 160.
    return DrawPicture("fondlm", 160, 160, Finish::kOpaque, 0, [](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 160, 160);
        SetColor(cr, 0x0A0E18);
        cairo_fill(cr);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                // Plates alternate like a chessboard: even (x + y) plates are lighter and grooved,
                // odd ones darker and carry a centre rivet.
                const std::uint32_t base = ((x + y) % 2) ? 0x1C2434 : 0x202A3C;
                // A 38-pixel plate at offset 1 leaves a one-pixel dark seam on each side.
                BevelPlate(cr, x * 40 + 1, y * 40 + 1, 38, 38, 2, base, 2);
                if ((x + y) % 2 == 0) {
                    for (int i = 0; i < 4; ++i) {
                        cairo_move_to(cr, x * 40 + 8, y * 40 + 9 + i * 7.5);
                        cairo_line_to(cr, x * 40 + 32, y * 40 + 9 + i * 7.5);
                    }
                    cairo_set_line_width(cr, 1.2);
                    SetColor(cr, 0x0A0E18, 0.8);
                    cairo_stroke(cr);
                } else {
                    Sphere(cr, x * 40 + 20, y * 40 + 20, 2.2, 0x4A5670);
                }
            }
    });
}

Picture ClosingPage() {
    return DrawPicture("termina", 390, 260, Finish::kKeyed, 0x101830, [](cairo_t* cr) {
        RoundedRect(cr, 1, 1, 388, 258, 14);
        SetColor(cr, 0x000000, 0.9);
        cairo_fill(cr);
        BevelPlate(cr, 2, 2, 386, 256, 13, 0x2A3A5E, 4);
        RoundedRect(cr, 14, 14, 362, 232, 8);
        SetColor(cr, 0x050A14, 0.8);
        cairo_fill(cr);
        Glow(cr, 195, 70, 140, 0x4080FF, 0.25);
        // Five infotrons 40 pixels apart from x 115 to 275, each with a different last argument.
        for (int i = 0; i < 5; ++i) DrawInfotron(cr, 115 + i * 40, 52, 13, i * 0.7);
        UseFont(cr, Font::kSansBold, 30);
        const char* title = "Congratulations!";
        // Centred by hand on 195, half the 390-pixel width.
        DrawTitleText(cr, title, 195 - TextWidth(cr, title) / 2, 112, 0xFFFFFF, 0xFFC8F4, 0x200818, 2);
        UseFont(cr, Font::kSans, 15);
        const char* lines[] = {"You have found your way through", "every level of the machine.", "",
                               "Thank you for playing Brambulon!"};
        // The lines fall at baselines 146, 167, 188 and 209; the empty third line leaves a gap
        // before the thanks.
        double y = 146;
        for (const char* line : lines) {
            DrawTextCentered(cr, line, 195, y, 0xDCE6FF);
            y += 21;
        }
        UseFont(cr, Font::kSansItalic, 11);
        DrawTextCentered(cr, "Press Escape to return", 195, 232, 0x8AA0C8);
    });
}

Picture SmallLogo() {
    return DrawPicture("logo", 120, 24, Finish::kKeyed, kPanelSteel, [](cairo_t* cr) {
        UseFont(cr, Font::kSansBold, 18);
        DrawTitleText(cr, "BRAMBULON", 4, 19, 0xE8F4FF, 0x6A9AD8, 0x0A1020, 1.2);
    });
}

Picture EmptyLifeSlot() {
    // The same dark dot as the panel's empty heart places, so a spent life shows as this slot.
    return DrawPicture("lifeslot", 18, 18, Finish::kKeyed, kPanelWell, [](cairo_t* cr) {
        cairo_arc(cr, 9, 9, 3, 0, 2 * kPi);
        SetColor(cr, 0x1A2030);
        cairo_fill(cr);
    });
}

}  // namespace

// The trailing comments give each item's number; the icons, digits, separator and colon must stay
// at 24 to 40.
std::vector<Picture> MakeGamePictures() {
    std::vector<Picture> items;
    AddHeroes(items);                                                       // 0..13
    // 120 x 120 frames cover a 3 x 3 block of 40-pixel cells. Of the 11 frames, 0 is the flash and
    // 1 to 10 the fireball and smoke.
    items.push_back(DrawStrip("explozie", 120, 120, 11, Finish::kKeyed, kFieldMatte, ExplosionFrame));  // 14
    items.push_back(Filler());                                              // 15
    items.push_back(PauseLabel());                                          // 16
    items.push_back(StatusPanel());                                         // 17
    items.push_back(Banner("youmadeit", 0x2A6A3A, "You made it!", "The next level is open.", 0xFFFFFF, 0xA8FFB8,
                           [](cairo_t* cr) {
                               for (int i = 0; i < 3; ++i) DrawInfotron(cr, 74 + i * 40, 38, 14, i * 0.9);
                           }));                                             // 18
    items.push_back(Banner("killed", 0x7A2020, "Killed", "Try this level again.", 0xFFFFFF, 0xFFB0A0,
                           [](cairo_t* cr) {
                               BallPose dead;
                               dead.dead = true;
                               // A dead ball and a dead robot side by side.
                               DrawBall(cr, 80, 30, 62, dead);
                               RobotPose down;
                               down.dead = true;
                               DrawRobot(cr, 146, 28, 60, down);
                           }));                                             // 19
    items.push_back(Banner("aborted", 0x7A5A18, "Aborted", "The level was left unfinished.", 0xFFFFFF, 0xFFE0A0,
                           [](cairo_t* cr) { DrawBomb(cr, 114, 40, 17, true); }));  // 20
    items.push_back(MessageBar());                                          // 21
    items.push_back(ClosingPage());                                         // 22
    items.push_back(SmallLogo());                                           // 23
    items.push_back(TimeIcon());                                            // 24
    items.push_back(InfotronIcon());                                        // 25
    items.push_back(LifeIcon());                                            // 26
    items.push_back(EmptyLifeSlot());                                       // 27
    items.push_back(BombIcon());                                            // 28
    // Digit d lands at item 29 + d.
    for (int d = 0; d <= 9; ++d) items.push_back(Digit(d));                // 29..38
    items.push_back(Separator());                                           // 39
    items.push_back(Colon());                                               // 40
    return items;
}

}  // namespace assetgen
