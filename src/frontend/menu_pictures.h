// The menus' pictures, found once in the menu archive (and the closing page in the game's) after loading, so that
// a frame never searches by name.
#pragma once

#include "assets/picture_list.h"

namespace frontend {

struct MenuPictures {
    int kelmora = -1;  // the intro's picture
    // The decorative frame and the pointer.
    int background = -1, m2 = -1, sm = -1, bomba = -1, mouse = -1;
    // The main menu's five items, in menu order.
    int items[5] = {-1, -1, -1, -1, -1};
    // The back/ok bar.
    int back = -1, backs = -1, ok = -1, oks = -1;
    // The player screen.
    int eyn = -1, add = -1, adda = -1, cal = -1, cursor = -1;
    int butoane[3] = {-1, -1, -1};  // the arrows: none lit, upper lit, lower lit
    int ex[3] = {-1, -1, -1};       // edit/delete: neither, edit, delete pressed
    // The options.
    int opmusic = -1, opsounds = -1, optips = -1, opspeed = -1, opon = -1, opoff = -1, ops = -1, opss = -1;
    // The character screen.
    int ballmeniu = -1, bnmeniu = -1, selectyourcharacter = -1;
    // The information pages, the credits and the closing page ("termina" is in the game's list).
    int informatii = -1, informatii2 = -1, credits = -1, updown = -1;
    int pages[7] = {-1, -1, -1, -1, -1, -1, -1};    // "c", "c1" .. "c6"
    int page_numbers[7] = {-1, -1, -1, -1, -1, -1, -1};  // "p1" .. "p7"
    int termina = -1;
};

// Finds every menu picture in meniulist and "termina" in perslist; a missing one throws assets::ArchiveError
// "Image 'name' not found", so a short archive fails at start-up rather than on the screen that draws it.
MenuPictures ResolveMenuPictures(const assets::PictureList& meniulist, const assets::PictureList& perslist);

}  // namespace frontend
