/*
 * Shows one page of the selected player's per-level records for the loaded level set and lets a
 * level be chosen so its best run can be replayed. Each frame, RecordsPageFrame turns keys and
 * clicks into a chosen level kept in RecordsPageState, works out the page from that level, then
 * draws the page with the records and pars from the RecordsView. A replay is asked for through
 * ReplayRequest, which holds a level only in the frame it was asked for and is zero otherwise.
 * Escape goes back to the player screen.
 */
#include "frontend/records_page.h"

#include <algorithm>
#include <string>

#include "frontend/menu_widgets.h"
#include "state/screen_codes.h"

namespace frontend {

namespace {

constexpr int kTitleY = 28;
constexpr int kHeadY = 70;
constexpr int kFirstRowY = 96;
constexpr int kRowHeight = 20;
constexpr int kFooterY = 408;
// The columns: the level and its name, the best time, the par, the wins and the attempts.
constexpr int kLevelX = 48, kBestX = 340, kParX = 430, kWinsX = 510;
constexpr int kRowsLeft = 40, kRowsRight = 600;
// The page arrows, as on the help pages.
constexpr Box kArrowsBox{50, 150, 400, 457};
// The arrows box is split at these heights: a click above y 424 pages up, below y 432 pages down,
// and one between them does nothing.
constexpr int kUpArrowBelowY = 424;
constexpr int kDownArrowAboveY = 432;

// Counts a held key in frames. A release sets -1, so the first held frame reaches 0 and steps at
// once; if the key stays held, it steps again at frame 24 and then every 8th frame (32, 40, ...).
bool Stepped(bool held, std::int32_t& frames) {
    if (!held) {
        frames = -1;
        return false;
    }
    ++frames;
    return frames == 0 || (frames >= 24 && frames % 8 == 0);
}

}  // namespace

void RecordsPageFrame(Menus& m, RecordsPageState& s, const RecordsView& view) {
    state::InputFlags& in = m.Input;
    const state::Roster& roster = m.Roster;
    const std::int32_t count = std::max(m.LevelSet.Count, 1);
    TakeClick(m);
    // Cleared every frame, so a caller sees a level here only in the frame of the Enter press or
    // the second click.
    s.ReplayRequest = 0;
    // The page and the choice: Page Up and Down leaf, Up and Down step.
    std::int32_t chosen = std::clamp(s.Chosen, 1, count);
    // Paging moves the choice a whole page, and the clamp below stops it at level 1 or the last
    // level, so Page Up on the first page lands on level 1.
    if (in.PageUpHeld || (m.Clicked && kArrowsBox.Holds(in.MouseX, in.MouseY) && in.MouseY < kUpArrowBelowY)) {
        chosen -= kRecordsPerPage;
        in.PageUpHeld = false;
        m.Services.PlaySound("click");
    }
    if (in.PageDownHeld || (m.Clicked && kArrowsBox.Holds(in.MouseX, in.MouseY) && in.MouseY > kDownArrowAboveY)) {
        chosen += kRecordsPerPage;
        in.PageDownHeld = false;
        m.Services.PlaySound("click");
    }
    if (Stepped(m.DXInput.Has(kit::InputState::kUp), s.UpFrames)) --chosen;
    if (Stepped(m.DXInput.Has(kit::InputState::kDown), s.DownFrames)) ++chosen;
    chosen = std::clamp(chosen, 1, count);
    // The page is the one that holds the chosen level: first is the largest multiple of
    // kRecordsPerPage, plus one, that is not above chosen.
    const std::int32_t first = (chosen - 1) / kRecordsPerPage * kRecordsPerPage + 1;
    // A click on a row chooses its level; on the level already chosen, it plays the replay like Enter.
    if (m.Clicked && in.MouseX > kRowsLeft && in.MouseX < kRowsRight && in.MouseY >= kFirstRowY &&
        in.MouseY < kFirstRowY + kRecordsPerPage * kRowHeight) {
        // Rows are 20 pixels high from y 96: a click at y 141 falls in row (141 - 96) / 20 = 2,
        // which is level first + 2. A row past the set's end is ignored.
        const std::int32_t level = first + (in.MouseY - kFirstRowY) / kRowHeight;
        if (level <= count) {
            if (level == chosen) s.ReplayRequest = level;
            chosen = level;
        }
    }
    if (in.EnterHeld) {
        s.ReplayRequest = chosen;
        in.EnterHeld = false;
    }
    s.Chosen = chosen;
    // Escape also drops a replay asked for in this same frame; the page is still drawn once after
    // the switch.
    if (in.EscapePressed) {
        s.ReplayRequest = 0;
        m.Services.ResetFrontEnd();
        m.Services.SwitchScreen(state::scrPlayerSelect);
        in.EscapePressed = false;
    }

    const MenuPictures& p = m.Pictures;
    DrawMenuPicture(m, p.informatii, 0, 0);
    const std::int32_t player = roster.CurrentPlayer;
    // Records are looked up only for a roster player who has a name; otherwise every row shows no
    // records and none is red.
    const bool named = player >= 1 && player <= roster.PlayerCount && roster.PlayerName[player] != state::kNoName;
    const std::string name = named ? roster.PlayerName[player] : std::string();
    m.Canvas.TextOut(m.Screen, kLevelX, kTitleY, named ? "Records of " + name : "No player chosen", kMenuTextSize,
                     kCyan);
    m.Canvas.TextOut(m.Screen, kLevelX, kHeadY, "Level", kMenuTextSize, kYellow);
    m.Canvas.TextOut(m.Screen, kBestX, kHeadY, "Best", kMenuTextSize, kYellow);
    m.Canvas.TextOut(m.Screen, kParX, kHeadY, "Par", kMenuTextSize, kYellow);
    m.Canvas.TextOut(m.Screen, kWinsX, kHeadY, "Wins / tries", kMenuTextSize, kYellow);
    const std::string& set = m.Settings.LevelsFileName;
    for (std::int32_t k = first; k < first + kRecordsPerPage && k <= m.LevelSet.Count; ++k) {
        const int y = kFirstRowY + (k - first) * kRowHeight;
        const state::LevelRecord* clean = named ? view.Records.Find(name, set, k, false) : nullptr;
        const state::LevelRecord* rewound = named ? view.Records.Find(name, set, k, true) : nullptr;
        const std::int64_t par = k <= level::kMaxLevels ? view.Par[k] : 0;
        // Red for a level the player has not reached, green for a best within par, yellow for the rest; the
        // chosen level in cyan.
        kit::Rgb colour = kYellow;
        // Reaching the level is tested first, so an unreached level stays red even with a record
        // within par; cyan for the chosen level overrides both.
        if (named && roster.PlayerLevel[player] < k) colour = kRed;
        else if (clean && clean->BestMs > 0 && par > 0 && clean->BestMs <= par) colour = kGreen;
        if (k == chosen) colour = kCyan;
        const std::string title = k <= level::kMaxLevels ? m.LevelName[k] : std::string();
        m.Canvas.TextOut(m.Screen, kLevelX, y, std::to_string(k) + " " + title, kMenuTextSize, colour);
        // A best made only with rewind shows with an "r" after it: it is not a clean record.
        std::string best = "-";
        if (clean && clean->BestMs > 0) best = level::FormatPlayTime(clean->BestMs);
        else if (rewound && rewound->BestMs > 0) best = level::FormatPlayTime(rewound->BestMs) + " r";
        m.Canvas.TextOut(m.Screen, kBestX, y, best, kMenuTextSize, colour);
        m.Canvas.TextOut(m.Screen, kParX, y, par > 0 ? level::FormatPlayTime(par) : "-", kMenuTextSize, colour);
        // Wins and tries count clean and rewound runs together, while the best column keeps them
        // apart.
        const std::int32_t wins = (clean ? clean->Wins : 0) + (rewound ? rewound->Wins : 0);
        const std::int32_t tries = (clean ? clean->Attempts : 0) + (rewound ? rewound->Attempts : 0);
        m.Canvas.TextOut(m.Screen, kWinsX, y, std::to_string(wins) + " / " + std::to_string(tries), kMenuTextSize,
                         colour);
    }
    const std::int32_t last = std::min(first + kRecordsPerPage - 1, m.LevelSet.Count);
    m.Canvas.TextOut(m.Screen, 190, kFooterY,
                     "Levels " + std::to_string(first) + " to " + std::to_string(last) + " of " +
                         std::to_string(m.LevelSet.Count),
                     kMenuTextSize, kGreen);
    m.Canvas.TextOut(m.Screen, 190, kFooterY + 26, "Enter: watch the best run.  Escape: back.", 12, kGreen);
    DrawMenuPicture(m, p.updown, 50, 400);
    DrawMouseCursor(m);
}

}  // namespace frontend
