// The window's sizes offered through the real window (SDL's dummy video driver, whose one display is
// 1024 x 768): none larger than the display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kit/display.h"

namespace {

TEST(SdlWindowScale, NoWindowIsLargerThanTheDisplay) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Rect usable{};
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    int fits = 1;
    while (fits < kit::kMaxWindowScale && kit::kScreenWidth * (fits + 1) <= usable.w &&
           kit::kScreenHeight * (fits + 1) <= usable.h)
        ++fits;
    ASSERT_LT(fits, kit::kMaxWindowScale) << "the test needs a display smaller than the largest window";

    std::string error;
    // Asked for on the command line, the largest window is as large as fits.
    auto display = kit::OpenWindowDisplay("scale test", false, kit::kMaxWindowScale, &error);
    ASSERT_TRUE(display) << error;
    EXPECT_EQ(display->MaxWindowScale(), fits);
    EXPECT_EQ(display->WindowScale(), fits);
    for (int asked = 1; asked <= kit::kMaxWindowScale; ++asked) {
        display->SetWindowScale(asked);
        EXPECT_EQ(display->WindowScale(), std::min(asked, fits)) << "asked for " << asked;
    }
    display.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
