#include "frontend/intro.h"

#include "state/screen_codes.h"

namespace frontend {

namespace {

constexpr double kFadeMs = 255;          // the picture is opaque from here on
constexpr double kJingleAfterMs = 1000;
constexpr double kIntroMs = 7500;

}  // namespace

void IntroFrame(Menus& m, IntroState& s, std::int32_t lag_ms) {
    if (m.DXInput.Has(kit::InputState::kButton1)) {
        m.DXInput.Remove(kit::InputState::kButton1);
        // A jingle not yet started is never heard: the intro is over.
        m.Services.StopSound("kelmora");
        m.Services.SwitchScreen(state::scrMenuReturn);
    }
    const assets::PictureItem& picture = m.meniulist.Items(m.Pictures.kelmora);
    if (s.IntroTime >= kFadeMs) {
        picture.Draw(m.Screen, 0, 0, 0);
    } else {
        // The surface holds nothing worth keeping yet: the picture fades in over black.
        m.Screen.Fill(0);
        picture.DrawAlpha(m.Screen, 0, 0, 0, static_cast<std::uint8_t>(s.IntroTime));
    }
    s.IntroTime += lag_ms;
    if (s.IntroTime > kJingleAfterMs && !s.IntroSoundPlayed) {
        m.Services.PlaySound("kelmora");
        s.IntroSoundPlayed = true;
    }
    if (s.IntroTime > kIntroMs) m.Services.SwitchScreen(state::scrMenuReturn);
}

}  // namespace frontend
