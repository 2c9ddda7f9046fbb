/*
 * Holds the words of the seven help pages and the credit roll as static tables built on first
 * call, so callers get references that stay valid for the whole run. Every string is a view of a
 * literal, which has static storage, so no text is copied or freed. Each page entry names the
 * tile-set items and at most one game picture to show beside its paragraph. A negative game item
 * with an empty tile list means the paragraph stands alone.
 */
#include "pages_text.h"

namespace assetgen {

// Game picture items shown on the pages: the two heroes and the explosion.
namespace {
// Game picture item numbers, used as game_item so a paragraph shows a hero or the blast beside it.
constexpr int kBallItem = 0;
// Used only on the last page, beside the paragraph about hits and lives.
constexpr int kRobotItem = 8;
// Paired with pattern 3 on the Enemies page, so that paragraph shows that pattern of the item
// rather than pattern 0.
constexpr int kExplosionItem = 14;
}  // namespace

// Built once, on the first call, as a function-local static; later calls return the same vector.
// Page order is the order below, and each entry's tile list may hold several items (such as 16,
// 17, 18) to show side by side.
const std::vector<HelpPage>& HelpPages() {
    // Entries are brace-initialised in PageEntry field order: tiles, game_item, game_pattern,
    // text. A tile list of {} with -1 names no picture at all. That is the case for every Controls
    // line, each of which puts the keys before a tab and their meaning after it.
    static const std::vector<HelpPage> pages = {
        {"Welcome to Brambulon",
         "Deep inside the machine, the data has gone astray. Guide your hero through every level, gather the "
         "glowing infotrons and leave by the exit terminal.",
         {
             {{}, kBallItem, 0,
              "Eddie, the round one, and Murphy, the robot, play exactly the same. Choose yours before your "
              "first game, or press C during a game."},
             {{12}, -1, 0,
              "Infotrons: collect enough of them in every level. The panel at the bottom right shows how many "
              "you have and how many the exit needs."},
             {{63}, -1, 0,
              "The exit: once you have enough infotrons, step into the cell right below the terminal and the "
              "level is won. The next level opens for your player."},
             {{16, 17, 18}, -1, 0,
              "Circuits are the soil of the machine. Walk into them to dig a way through; whatever rests on "
              "them stays up until you dig it free."},
             {{13}, -1, 0,
              "You start every level with three lives. A blast, an enemy, a falling boulder or infotron, a "
              "zapper or a repeller costs one; with none left the level is lost."},
         }},
        {"Controls",
         "In the menus the mouse works too, and Space or Enter click.",
         {
             {{}, -1, 0, "Arrow keys\tWalk; hold the key to keep walking. The keypad's 8 4 6 2 too."},
             {{}, -1, 0, "Space + direction\tTake the circuit, infotron or bomb next to you without moving."},
             {{}, -1, 0, "Ctrl\tLay a bomb where you stand (no direction held)."},
             {{}, -1, 0, "P\tPause the game, and go on again."},
             {{}, -1, 0, "Escape,  F5\tGive up the level; F5 also starts it again at once."},
             {{}, -1, 0, "Backspace\tHold to run the level backwards; let go to play on from there."},
             {{}, -1, 0, "F1\tThese pages during a game; in the main menu, Information."},
             {{}, -1, 0, "C\tChange your character during a game."},
             {{}, -1, 0, "M,  S,  T\tMusic, sound effects and tips on or off."},
             {{}, -1, 0, "+  and  -\tA faster or a slower game."},
             {{}, -1, 0, "Alt+Enter\tFull screen or a window."},
             {{}, -1, 0, "K\tOne more level opens for the selected player."},
             {{}, -1, 0, "Player screen\tA adds a name, E edits it, D deletes it; ; and . pick a player."},
             {{}, -1, 0, "Character screen\tLeft and Right point at a hero; Space or Enter chooses him."},
         }},
        {"Things to collect",
         "Walk into a cell to take what lies in it.",
         {
             {{12}, -1, 0,
              "Infotron: a glowing data atom. Infotrons fall and roll like boulders, and a blast destroys them, so "
              "take care not to lose the ones you need."},
             {{13}, -1, 0, "Life: one more life for this level, up to six."},
             {{19}, -1, 0,
              "Bomb: one more bomb to lay with Ctrl, which goes off a second later (the count is at the bottom "
              "left). A blast that reaches a bomb on the floor sets it off."},
             {{14}, -1, 0, "Soft ground: loose grit that you walk through without a trace of noise."},
             {{16, 17, 18}, -1, 0,
              "Green, teal and amber circuits are all dug the same way. Enemies never enter them: they are your "
              "cover."},
         }},
        {"Things that move",
         "Boulders, infotrons and barrels fall into free cells below them.",
         {
             {{20}, -1, 0,
              "Boulder: heavy and round. It rolls off other boulders and infotrons, and you can push it left or "
              "right into a free cell. Never stand right below a boulder or an infotron that is falling: it "
              "costs a life."},
             {{21}, -1, 0,
              "Explosive crate: push it in any of the four directions; it never falls. A blast or a detonator "
              "sets it off."},
             {{22}, -1, 0,
              "Explosive barrel: push it left or right. It falls, and it explodes when it lands on something."},
             {{20, 12}, -1, 0,
              "Whatever falls or rolls onto a crate or a barrel sets it off. A boulder resting above you stays "
              "put while you stand below it; it falls once you step away."},
         }},
        {"The machinery",
         "Walls, gates and traps of the machine.",
         {
             {{49, 52}, -1, 0,
              "Ports let you through one way only, along their arrows, into the cell beyond, unless a boulder, "
              "a crate or a barrel lies there."},
             {{23, 24}, -1, 0,
              "Repellers throw you two cells away the way their arrows point, and the throw costs a life."},
             {{65}, -1, 3,
              "Zappers crackle on and off. Step in from the side just after a spark and walk on: standing in one "
              "while it sparks costs a life every tenth of a second."},
             {{66, 67}, -1, 0, "Fans blow you sideways when you come within a few cells of them."},
             {{53, 54}, -1, 0,
              "Detonators set off every crate and barrel within ten cells when you press against them. The "
              "yellow one works once, pressed from above."},
             {{27, 40}, -1, 0,
              "Cracked walls break in a blast; solid metal walls and the level's frame never do."},
         }},
        {"Enemies",
         "Two kinds of enemy roam the free cells of the machine, following the walls.",
         {
             {{38}, -1, 0,
              "Blades turn to face their way before they move and spin on the spot when they are stuck. Meet "
              "one and you both blow up."},
             {{39}, -1, 0,
              "Sparks follow the walls too, but change their way at once, and blow up with you just the same. A "
              "spark crushed by a falling boulder bursts into a block of infotrons."},
             {{}, kExplosionItem, 3,
              "A blast clears a block of three by three cells. The frame, boulders, solid walls, ports, "
              "detonators, zappers, fans and the exit survive; crates, barrels and bombs in it go off as well."},
             {{20}, -1, 0,
              "Drop a boulder on an enemy, or lay a bomb in its way, to clear the path. Enemies never enter "
              "circuits or soft ground."},
         }},
        {"Rules and tips",
         "A few things worth knowing before you dive in.",
         {
             {{}, kRobotItem, 0,
              "A hit costs a life and holds you still for a tenth of a second. Once that moment is over the next "
              "hit costs another: a zapper sparking while you stand in it can take all your lives."},
             {{}, -1, 0, "The time in the panel only counts up: there is no time limit. Take your time to think."},
             {{}, -1, 0,
              "Escape gives up the level: you blow up and the level does not count. P pauses whenever you need "
              "a break."},
             {{}, -1, 0,
              "Every player has his own progress. Levels you have not reached yet are shown in red in the level "
              "list; won levels stay open."},
             {{}, -1, 0,
              "Tips appear at the top of the screen when you are shut in, come to the exit too early or destroy "
              "an infotron; T switches them off."},
             {{}, -1, 0,
              "Players, progress, best times and settings are saved as you leave. The player screen "
              "shows best times with V; Enter replays one."},
         }},
    };
    // Returns the static by reference: copying is left to the caller, and the string_views inside
    // point at literals, so they never dangle.
    return pages;
}

// The credit roll, built once like the help pages and returned by reference.
const std::vector<std::string_view>& CreditLines() {
    // Two empty lines in a row give a double gap, used after the title block and before the
    // closing thanks.
    static const std::vector<std::string_view> lines = {
        "#Brambulon",
        "the Virtual Reality",
        "",
        "",
        "#A game by",
        "the Brambulon project",
        "",
        "#Game design",
        "the Brambulon project",
        "",
        "#Programming",
        "the Brambulon project team",
        "",
        "#Levels",
        "the Brambulon project team",
        "",
        "#Pictures",
        "drawn line by line",
        "by our own asset generator",
        "with cairo",
        "",
        "#Sound effects and music",
        "synthesised note by note",
        "by our own asset generator",
        "",
        "#Intro mark",
        "Kelmora",
        "",
        "#Built with",
        "C++20",
        "SDL2, SDL2_ttf, SDL2_mixer",
        "cairo and FreeType",
        "the Liberation fonts",
        "GoogleTest and Google Benchmark",
        "CMake",
        "",
        "#Tested by",
        "a great many input scripts",
        "that play every level to its end",
        "",
        "#Special thanks",
        "to everyone who dug through",
        "the circuits of the machine",
        "",
        "",
        "#Thank you for playing!",
        "",
        "Press Escape to return",
    };
    // The views refer to string literals, so the returned vector and its contents outlive every
    // caller.
    return lines;
}

}  // namespace assetgen
