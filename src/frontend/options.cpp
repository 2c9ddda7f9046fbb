#include "frontend/options.h"

#include <algorithm>
#include <cstdint>

#include "frontend/menu_widgets.h"
#include "kit/surface.h"
#include "state/screen_codes.h"

namespace frontend {

namespace {

constexpr std::int32_t kRowsRestX = 256;
constexpr std::int32_t kButtonsRestY = 415;
constexpr std::int32_t kSpeedStep = 5;
constexpr int kValueX = 70;  // the values stand 70 pixels right of the rows' x
constexpr int kSliderLeft = 326;  // the knob's x at speed 200 with the rows in place
constexpr double kSpeedPerPixel = 1.1;

// The rows' mouse box; rows 1 to 3 answer only on the strip left of x 350, row 4 anywhere below y 320.
constexpr Box kRowsBox{326, 550, 230, 350};

int RowAt(int x, int y) {
    if (!kRowsBox.Holds(x, y)) return 0;
    if (x < 350 && y < 260) return 1;
    if (x < 350 && y < 290) return 2;
    if (x < 350 && y < 320) return 3;
    if (y > 320) return 4;
    return 0;
}

// The knob stands (speed - 200) / 1.1 pixels right of the track's start. A speed from a hand-edited file, shown
// until the first settled frame clamps it, may lie anywhere: the knob is then held a screen's width beyond the
// track's ends, out of sight either way.
int KnobOffset(std::int32_t speed) {
    const double offset = (static_cast<double>(speed) - 200) / kSpeedPerPixel;
    return static_cast<int>(std::clamp(offset, -double{kit::kScreenWidth}, double{kit::kScreenWidth}));
}

bool& ToggleOf(OptionsState& s, int row) { return row == 1 ? s.OptMusic : row == 2 ? s.OptSounds : s.OptTips; }

// Left or Right: rows 1 to 3 toggle once per press; on the speed row a held key goes on moving the speed by 5 in
// every frame, since the state is left in place there.
void StepRow(Menus& m, OptionsState& s, kit::InputState key, std::int32_t direction) {
    if (!m.DXInput.Has(key)) return;
    if (s.OptItem == 4) {
        // A speed from a hand-edited file may stand at either end of the numbers: the step must not run over.
        const std::int64_t stepped = std::int64_t{s.OptSpeed} + direction * kSpeedStep;
        s.OptSpeed = static_cast<std::int32_t>(std::clamp<std::int64_t>(stepped, INT32_MIN, INT32_MAX));
    } else {
        bool& value = ToggleOf(s, s.OptItem);
        value = !value;
        m.DXInput.Remove(key);
    }
    s.OptBlink = 0;
}

void ReadInput(Menus& m, OptionsState& s) {
    kit::TDXInput& dx = m.DXInput;
    state::InputFlags& in = m.Input;
    if (dx.Has(kit::InputState::kUp)) {
        --s.OptItem;
        dx.Remove(kit::InputState::kUp);
        s.OptBlink = 100;
    }
    if (dx.Has(kit::InputState::kDown)) {
        ++s.OptItem;
        dx.Remove(kit::InputState::kDown);
        s.OptBlink = 100;
    }
    if (s.OptItem < 1) s.OptItem = 4;
    if (s.OptItem > 4) s.OptItem = 1;
    TakeClick(m);
    StepRow(m, s, kit::InputState::kLeft, -1);
    StepRow(m, s, kit::InputState::kRight, +1);
    s.OptSpeed = std::clamp(s.OptSpeed, state::kMinSpeed, state::kMaxSpeed);
    if (in.EscapePressed) {
        s.OptLeaving = true;
        s.OptResult = 1;
        in.EscapePressed = false;
        m.Services.PlaySound("ok");
    }
    const int x = in.MouseX, y = in.MouseY;
    if (in.MouseMoved) {
        if (const int row = RowAt(x, y)) s.OptItem = row;
        in.MouseMoved = false;
    }
    if (m.Clicked) {
        const int row = RowAt(x, y);
        // A click right of the track's end sets a speed above 400 for a frame; the next settled frame clamps it.
        if (row == 4) s.OptSpeed = 200 + static_cast<std::int32_t>((x - kSliderLeft) * kSpeedPerPixel);
        else if (row > 0) ToggleOf(s, row) = !ToggleOf(s, row);
    }
    if (kBackOkBox.Holds(x, y)) {
        if (m.Clicked && !s.OptLeaving) {
            s.OptLeaving = true;
            if (x < kBackBelowX) s.OptResult = 1;
            else if (x > kOkAboveX) in.EnterHeld = true;  // ok acts like the Enter key
            else s.OptResult = 0;
            if (s.OptResult > 0 || in.EnterHeld) m.Services.PlaySound("ok");
        }
        // A click in the gap between the buttons does not leave.
        if (s.OptResult == 0) s.OptLeaving = false;
    }
}

// Ok: the copies become the settings; the music follows them, and effects switched on are made ready.
void Apply(Menus& m, const OptionsState& s) {
    state::Settings& st = m.Settings;
    st.MusicEnabled = s.OptMusic;
    st.SoundsEnabled = s.OptSounds;
    st.ShowTips = s.OptTips;
    m.Services.SetSpeed(s.OptSpeed);
    if (!st.MusicEnabled) {
        m.Services.StopMusic();
        m.Services.ForgetCurrentSong();
    } else {
        m.Services.StartMusic(1);
    }
    if (st.SoundsEnabled && !m.Services.SoundEffectsLoaded() && !m.Services.OpenSoundDevice()) {
        st.SoundsEnabled = false;
        m.Services.ShowMessage(20);
    }
}

void Draw(Menus& m, const OptionsState& s) {
    const MenuPictures& p = m.Pictures;
    DrawDecorativeFrame(m);
    const int x13 = s.OptRows13X, x24 = s.OptRows24X;
    DrawMenuPicture(m, p.opmusic, x13, 230);
    DrawMenuPicture(m, p.opsounds, x24 - 5, 260);
    DrawMenuPicture(m, p.optips, x13 + 2, 290);
    DrawMenuPicture(m, p.opspeed, x24 - 94, 320);
    // The selected row's value blinks.
    const bool hide = !BlinkShows(s.OptBlink);
    auto onoff = [&](bool v) { return v ? p.opon : p.opoff; };
    if (!(hide && s.OptItem == 1)) DrawMenuPicture(m, onoff(s.OptMusic), x13 + kValueX, 230);
    if (!(hide && s.OptItem == 2)) DrawMenuPicture(m, onoff(s.OptSounds), x24 + kValueX, 260);
    if (!(hide && s.OptItem == 3)) DrawMenuPicture(m, onoff(s.OptTips), x13 + kValueX, 290);
    if (!(hide && s.OptItem == 4)) {
        DrawMenuPicture(m, p.ops, x24 + kValueX, 325);
        DrawMenuPicture(m, p.opss, x24 + kValueX + KnobOffset(s.OptSpeed), 320);
    }
    DrawBackOkBar(m, s.OptButtonsY, s.OptResult == 1, s.OptResult == 2);
    DrawMouseCursor(m);
}

}  // namespace

void EnterOptions(OptionsState& o, const state::Settings& s) {
    o = OptionsState{};
    o.OptMusic = s.MusicEnabled;
    o.OptSounds = s.SoundsEnabled;
    o.OptTips = s.ShowTips;
    o.OptSpeed = s.Speed;
}

void OptionsFrame(Menus& m, OptionsState& s, std::int32_t lag_ms) {
    SlideIn(s.OptRows13X, s.OptRows13Arrived, lag_ms, kRowsRestX);
    SlideIn(s.OptRows24X, s.OptRows24Arrived, -lag_ms, kRowsRestX);
    SlideIn(s.OptButtonsY, s.OptButtonsArrived, -lag_ms, kButtonsRestY);
    const bool arrived = s.OptRows13Arrived && s.OptRows24Arrived && s.OptButtonsArrived;
    if (arrived && !s.OptLeaving) ReadInput(m, s);
    // Enter (or ok) is taken once everything has arrived, also while leaving: Enter after back turns it into ok.
    if (arrived && m.Input.EnterHeld) {
        s.OptLeaving = true;
        s.OptResult = 2;
    }
    AdvanceBlink(s.OptBlink, lag_ms);
    Draw(m, s);
    if (!s.OptLeaving) return;
    SlideOut(s.OptRows13X, s.OptRows13Out, -lag_ms, -300);
    SlideOut(s.OptRows24X, s.OptRows24Out, lag_ms, 700);
    if (s.OptRows13X < -200) SlideOut(s.OptButtonsY, s.OptButtonsOut, lag_ms, 480);
    if (!s.OptRows13Out) {
        if (s.OptResult == 2) Apply(m, s);
        m.Services.SwitchScreen(state::scrMenuReturn);
    }
}

}  // namespace frontend
