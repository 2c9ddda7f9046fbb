/*
 * Looks up each menu picture's index by name once and fills a MenuPictures with them. Every name
 * is searched in meniulist except "termina", which comes from perslist. Frames then pass these
 * indexes straight to Items.
 */
#include "frontend/menu_pictures.h"

#include <string>

namespace frontend {

MenuPictures ResolveMenuPictures(const assets::PictureList& meniulist, const assets::PictureList& perslist) {
    MenuPictures p;
    auto m = [&](const std::string& name) { return meniulist.FindIndex(name); };
    p.kelmora = m("kelmora");
    p.background = m("background");
    p.m2 = m("m2");
    p.sm = m("sm");
    p.bomba = m("bomba");
    p.mouse = m("mouse");
    const char* items[] = {"sg", "op", "in", "cr", "exit"};
    // The names follow the menu order of MenuPictures::items, so items[i] matches MenuItem i + 1.
    for (int i = 0; i < 5; ++i) p.items[i] = m(items[i]);
    p.back = m("back");
    p.backs = m("backs");
    p.ok = m("ok");
    p.oks = m("oks");
    p.eyn = m("eyn");
    p.add = m("add");
    p.adda = m("adda");
    p.cal = m("cal");
    p.cursor = m("cursor");
    p.butoane[0] = m("butoane");
    p.butoane[1] = m("butoane1");
    p.butoane[2] = m("butoane2");
    p.ex[0] = m("ex");
    p.ex[1] = m("ex1");
    p.ex[2] = m("ex2");
    p.opmusic = m("opmusic");
    p.opsounds = m("opsounds");
    p.optips = m("optips");
    p.opspeed = m("opspeed");
    p.opon = m("opon");
    p.opoff = m("opoff");
    p.ops = m("ops");
    p.opss = m("opss");
    p.ballmeniu = m("ballmeniu");
    p.bnmeniu = m("bnmeniu");
    p.selectyourcharacter = m("selectyourcharacter");
    p.informatii = m("informatii");
    p.informatii2 = m("informatii2");
    p.credits = m("credits");
    p.updown = m("updown");
    for (int i = 0; i < 7; ++i) {
        // The first page is named "c" with no number, and i from 1 to 6 gives "c1" to "c6". Page
        // numbers run from "p1" to "p7".
        p.pages[i] = m(i == 0 ? std::string("c") : "c" + std::to_string(i));
        p.page_numbers[i] = m("p" + std::to_string(i + 1));
    }
    p.termina = perslist.FindIndex("termina");
    return p;
}

}  // namespace frontend
