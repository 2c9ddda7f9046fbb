// The menus' view of the game: the drawing surface and its text, the pictures, the input, the settings, the
// roster, the level list and the services. The main window holds all of these and hands each screen this bundle of
// references together with the screen's own state.
#pragma once

#include "assets/picture_list.h"
#include "frontend/menu_pictures.h"
#include "frontend/menu_services.h"
#include "kit/input.h"
#include "kit/surface.h"
#include "kit/text_canvas.h"
#include "level/level_set.h"
#include "state/input_flags.h"
#include "state/roster.h"
#include "state/settings.h"

namespace frontend {

struct Menus {
    kit::Surface& Screen;
    kit::TextCanvas& Canvas;
    const assets::PictureList& meniulist;
    const assets::PictureList& perslist;  // only the closing page's picture comes from it
    const MenuPictures& Pictures;
    kit::TDXInput& DXInput;      // the direction states and FireState
    state::InputFlags& Input;    // key and mouse flags, the requests, the cheat state
    state::Settings& Settings;
    state::Roster& Roster;
    const level::Tlevels& LevelSet;     // its Count is the number of levels
    const level::LevelNames& LevelName;
    bool& Clicked;  // a mouse screen took FireState this frame: a click at (MouseX, MouseY)
    MenuServices& Services;
};

}  // namespace frontend
