// A game controller through SDL's virtual joystick and the real window (SDL's dummy video driver): plugged in
// while the window is open, its d-pad, stick, buttons, and pulled out while held.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kit/display.h"

namespace {

// Every pad event the window gives now, as "+south -left ...".
std::string PadEvents(kit::Display& display) {
    std::string out;
    kit::WindowEvent e;
    SDL_PumpEvents();
    while (display.PollEvent(e)) {
        if (e.type == kit::WindowEvent::Type::kPadDown) out += "+" + std::string(kit::PadButtonName(e.pad)) + " ";
        if (e.type == kit::WindowEvent::Type::kPadUp) out += "-" + std::string(kit::PadButtonName(e.pad)) + " ";
    }
    return out;
}

TEST(SdlGamepad, AVirtualPadPluggedInWhileRunningDrivesTheButtonsAndLetsGoWhenPulledOut) {
    SDL_version v;
    SDL_GetVersion(&v);
    ASSERT_GE(SDL_VERSIONNUM(v.major, v.minor, v.patch), SDL_VERSIONNUM(2, 0, 14)) << "virtual joysticks need 2.0.14";
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The dummy driver's window never has the focus, and SDL drops a pad's events while no window has it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    std::string error;
    auto display = kit::OpenWindowDisplay("pad test", false, 1, &error);
    ASSERT_TRUE(display) << error;
    EXPECT_EQ(PadEvents(*display), "");

    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    EXPECT_EQ(PadEvents(*display), "");  // the window opens the pad as it arrives
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(stick, nullptr) << "the window did not open the pad";

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 1);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    EXPECT_EQ(PadEvents(*display), "+south +start +left ");
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 0);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, 1);  // no meaning in the game
    EXPECT_EQ(PadEvents(*display), "-start ");

    // The stick: a lean inside the dead zone is nothing; left while the d-pad holds left changes nothing.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, kit::kStickDeadZone / 2);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -30000);
    EXPECT_EQ(PadEvents(*display), "");
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 30000);
    EXPECT_EQ(PadEvents(*display), "+down ");
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_EQ(PadEvents(*display), "-left ");

    // Pulled out while south and down are held: both are let go.
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
    EXPECT_EQ(PadEvents(*display), "-down -south ");
    ::unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
