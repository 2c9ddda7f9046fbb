/*
 * Takes a snapshot of the main form's state as an ordered list of key and JSON-text pairs, and
 * joins that list into one JSON object. DumpState reads the play state, the level, the roster, the
 * settings, the input flags, every menu screen's animation fields and, while the editor is open,
 * the editor. It turns each value into JSON text at once through the helpers below. Because every
 * value is already JSON when it is stored, DumpToJson only quotes the keys and lays out one pair
 * per line. The order of the emplace_back calls is the order of the keys in the output.
 */
#include "app/state_dump.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>

#include "app/editor_view.h"
#include "app/editor_tools.h"
#include "kit/decimal.h"
#include "level/level_hash.h"
#include "sim/play_hash.h"

namespace app {

namespace {

// Doubles go through kit::FormatShortest, integers through std::to_string. A plain int would match
// both overloads equally, so integral and enum values must be cast to long long first.
std::string Number(double v) { return kit::FormatShortest(v); }

std::string Number(long long v) { return std::to_string(v); }
std::string Bool(bool v) { return v ? "true" : "false"; }
// 16 hex digits: JSON numbers lose the low bits of a 64-bit value.
std::string HashText(std::uint64_t h) { return level::LevelHashText(h); }

// Names are 8-bit Latin-1 bytes; JSON wants UTF-8.
std::string String(const std::string& s) {
    // Each byte is copied in order. Only the quote, the backslash and control bytes are escaped;
    // the byte 0x7F passes through as it is, which JSON allows.
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else if (c >= 0x80) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Builds one JSON object by chained Add calls. The key is escaped through String, but the value is
// inserted as given, so it must already be JSON text.
class Object {
public:
    Object& Add(const std::string& key, const std::string& json) {
        // The first Add opens the brace and each later one adds a comma, so Text only has to close
        // it.
        text_ += (text_.empty() ? "{" : ", ") + String(key) + ": " + json;
        return *this;
    }
    // An object with no Add at all still reads as an empty object, not as an empty string.
    std::string Text() const { return text_.empty() ? "{}" : text_ + "}"; }

private:
    std::string text_;
};

template <typename Items, typename Fn>
std::string Array(const Items& items, Fn to_json) {
    std::string out = "[";
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += ", ";
        out += to_json(item);
        first = false;
    }
    return out + "]";
}

std::string GridJson(const level::tlevel& level) {
    // Rows 0..Height + 1 of columns 0..Width + 1: the playable area with its frame.
    const int rows = std::min(level.Height + 2, level::kGridSize), cols = std::min(level.Width + 2, level::kGridSize);
    std::string out = "[";
    for (int r = 0; r < rows; ++r) {
        // Each row goes on its own indented line, so that a grid stays readable inside the dump's
        // two-space layout.
        out += r ? ",\n  [" : "\n  [";
        for (int c = 0; c < cols; ++c) {
            if (c) out += ",";
            out += std::to_string(level.CellAt(r, c).Code);
        }
        out += "]";
    }
    return out + "]";
}

std::string EnemiesJson(const level::tlevel& level) {
    std::string out = "[";
    // The enemy slots are numbered from 1, and slot 0 is never written. The loop stops at
    // whichever is smaller, EnemyCount or kEnemySlots.
    for (int k = 1; k <= level.EnemyCount && k <= level::kEnemySlots; ++k) {
        const level::Enemy& e = level.Enemies[k];
        // The separator goes before every item but the first. The const char* is joined to the
        // std::string that Text returns.
        out += (k > 1 ? ", " : "") + Object()
                                         .Add("X", Number(e.X))
                                         .Add("Y", Number(e.Y))
                                         .Add("Col", Number(static_cast<long long>(e.Col)))
                                         .Add("Row", Number(static_cast<long long>(e.Row)))
                                         .Add("Kind", Number(static_cast<long long>(e.Kind)))
                                         .Add("MoveDir", Number(static_cast<long long>(e.MoveDir)))
                                         .Text();
    }
    return out + "]";
}

std::string MovingObjectsJson(const sim::PlayState& p) {
    std::string out = "[";
    // Moving objects are numbered from 1 like the enemies, and are capped at kMaxMovingObjects.
    for (int k = 1; k <= p.MovingCount && k <= sim::kMaxMovingObjects; ++k) {
        const sim::MovingObject& m = p.MovingObjects[k];
        out += (k > 1 ? ", " : "") + Object()
                                         .Add("X", Number(m.X))
                                         .Add("Y", Number(m.Y))
                                         .Add("Picture", Number(static_cast<long long>(m.Picture)))
                                         .Add("Motion", Number(static_cast<long long>(m.Motion)))
                                         .Add("TargetCol", Number(static_cast<long long>(m.TargetCol)))
                                         .Add("TargetRow", Number(static_cast<long long>(m.TargetRow)))
                                         .Add("SourceCol", Number(static_cast<long long>(m.SourceCol)))
                                         .Add("SourceRow", Number(static_cast<long long>(m.SourceRow)))
                                         .Text();
    }
    return out + "]";
}

// Explosions and bombs: the cell of each, with the phase or fuse burnt so far.
template <typename Record>
std::string CellsJson(const Record* records, int count, const char* clock_name, double Record::*clock) {
    std::string out = "[";
    for (int k = 0; k < count; ++k) {
        const Record& r = records[k];
        out += (k > 0 ? ", " : "") + Object()
                                        .Add("Col", Number(static_cast<long long>(r.Col)))
                                        .Add("Row", Number(static_cast<long long>(r.Row)))
                                        .Add(clock_name, Number(r.*clock))
                                        .Text();
    }
    return out + "]";
}

std::string PlayersJson(const state::Roster& roster) {
    std::string out = "[";
    // Players are numbered from 1, from 1 to PlayerCount, and capped at kMaxPlayers. Names go
    // through String, so Latin-1 names come out as UTF-8.
    for (int p = 1; p <= roster.PlayerCount && p <= state::kMaxPlayers; ++p) {
        out += (p > 1 ? ", " : "") + Object()
                                         .Add("Name", String(roster.PlayerName[p]))
                                         .Add("Level", Number(static_cast<long long>(roster.PlayerLevel[p])))
                                         .Add("Character", Number(static_cast<long long>(roster.PlayerCharacter[p])))
                                         .Text();
    }
    return out + "]";
}

}  // namespace

StateDump DumpState(const TMainForm& f) {
    // Casting to long long picks the integer overload of Number for enums, bools kept as counters,
    // and integer types of any width.
    auto n = [](auto v) { return Number(static_cast<long long>(v)); };
    const sim::PlayState& p = f.Play;
    StateDump d;
    d.emplace_back("CurrentScreen", n(f.CurrentScreen));
    d.emplace_back("CurrentLevel", n(f.Roster.CurrentLevel));
    d.emplace_back("CurrentPlayer", n(f.Roster.CurrentPlayer));
    d.emplace_back("Paused", Bool(p.Paused));
    d.emplace_back("LevelResult", n(p.LevelResult));
    d.emplace_back("Lives", n(p.Lives));
    d.emplace_back("InfotronsTaken", n(p.InfotronsTaken));
    d.emplace_back("InfotronsNeeded", n(p.InfotronsNeeded));
    d.emplace_back("BombsCarried", n(p.BombsCarried));
    d.emplace_back("MurphyX", Number(p.MurphyX));
    d.emplace_back("MurphyY", Number(p.MurphyY));
    d.emplace_back("MoveState", n(p.MoveState));
    d.emplace_back("PlayerHit", Bool(p.PlayerHit));
    d.emplace_back("HitGuard", Bool(p.HitGuard));
    d.emplace_back("HitTimer", n(p.HitTimer));
    d.emplace_back("MurphyTargetX", Number(p.MurphyTargetX));
    d.emplace_back("MurphyTargetY", Number(p.MurphyTargetY));
    d.emplace_back("PlayTime", Number(p.PlayTime));
    d.emplace_back("Exiting", Bool(p.Exiting));
    d.emplace_back("Dying", Bool(p.Dying));
    d.emplace_back("Aborting", Bool(p.Aborting));
    d.emplace_back("ExitTime", n(p.ExitTime));
    d.emplace_back("DyingTime", n(p.DyingTime));
    d.emplace_back("AbortTime", n(p.AbortTime));
    d.emplace_back("LevelEndTime", n(p.LevelEndTime));
    d.emplace_back("EscapePressed", Bool(f.Input.EscapePressed));
    // The hash is written as a quoted hexadecimal string rather than a JSON number.
    d.emplace_back("PlayHash", String(HashText(sim::HashPlay(f.Rules, f.PlayerSprite, f.DXSpriteEngine))));
    d.emplace_back("Width", n(f.Level.Width));
    d.emplace_back("Height", n(f.Level.Height));
    // The lists are followed by their raw counts. A count beyond the slots shows up as a list
    // shorter than the count that comes after it.
    d.emplace_back("Grid", GridJson(f.Level));
    d.emplace_back("Enemies", EnemiesJson(f.Level));
    d.emplace_back("EnemyCount", n(f.Level.EnemyCount));
    d.emplace_back("MovingObjects", MovingObjectsJson(p));
    d.emplace_back("MovingCount", n(p.MovingCount));
    // The counts are clamped before use: a negative ExplosionCount gives an empty list, and one
    // above kMaxExplosions gives exactly kMaxExplosions records.
    d.emplace_back("Explosions", CellsJson(p.Explosions.begin(), std::clamp(p.ExplosionCount, 0, sim::kMaxExplosions),
                                           "Phase", &sim::Explosion::Phase));
    d.emplace_back("ExplosionCount", n(p.ExplosionCount));
    d.emplace_back("Bombs", CellsJson(p.Bombs.begin(), std::clamp(p.BombCount, 0, sim::kMaxBombs), "Fuse",
                                      &sim::TickingBomb::Fuse));
    d.emplace_back("BombCount", n(p.BombCount));
    std::string messages = "[";
    // The message queue is numbered from 1. Each entry is a message number, not its text.
    for (int k = 1; k <= f.Msgs.MessageCount; ++k) messages += (k > 1 ? ", " : "") + n(f.Msgs.MessageQueue[k]);
    d.emplace_back("Messages", messages + "]");
    d.emplace_back("Speed", n(f.Settings.Speed));
    d.emplace_back("MusicEnabled", Bool(f.Settings.MusicEnabled));
    d.emplace_back("SoundsEnabled", Bool(f.Settings.SoundsEnabled));
    d.emplace_back("ShowTips", Bool(f.Settings.ShowTips));
    d.emplace_back("Character", n(f.Settings.Character));
    d.emplace_back("CheatMode", Bool(f.Input.CheatMode));
    d.emplace_back("Vulnerable", Bool(f.Input.Vulnerable));
    d.emplace_back("PlayerCount", n(f.Roster.PlayerCount));
    const int player = f.Roster.CurrentPlayer;
    // When CurrentPlayer is outside 1 to kMaxPlayers, the dump shows 0 instead of indexing
    // PlayerLevel.
    d.emplace_back("PlayerLevel", n(player >= 1 && player <= state::kMaxPlayers ? f.Roster.PlayerLevel[player] : 0));
    d.emplace_back("Players", PlayersJson(f.Roster));
    d.emplace_back("LevelCount", n(f.LevelSet.Count));
    // SoundsPlayed and SongsStarted are written in the order they were recorded, duplicates
    // included.
    d.emplace_back("Sounds", Array(f.SoundsPlayed, [](const std::string& s) { return String(s); }));
    d.emplace_back("Songs", Array(f.SongsStarted, [](std::int32_t s) { return Number(static_cast<long long>(s)); }));
    d.emplace_back("ShowFps", Bool(f.ShowFps));
    d.emplace_back("UpPressed", Bool(f.Input.UpPressed));
    d.emplace_back("DownPressed", Bool(f.Input.DownPressed));
    d.emplace_back("EnterHeld", Bool(f.Input.EnterHeld));
    // This key reads the button bit of DXInput rather than a flag of Input.
    d.emplace_back("FireState", Bool(f.DXInput.Has(kit::InputState::kButton1)));
    d.emplace_back("TypedChar", n(f.Input.TypedChar));
    d.emplace_back("FullScreen", Bool(f.FullScreenShown()));
    // The menus.
    d.emplace_back("IntroTime", Number(f.Intro.IntroTime));
    d.emplace_back("IntroSoundPlayed", Bool(f.Intro.IntroSoundPlayed));
    d.emplace_back("MenuItem", n(f.Menu.MenuItem));
    d.emplace_back("MenuItemsY", Number(f.Menu.MenuItemsY));
    d.emplace_back("MenuItemsArrived", Bool(f.Menu.MenuItemsArrived));
    d.emplace_back("MenuLeaving", Bool(f.Menu.MenuLeaving));
    d.emplace_back("MenuBlink", n(f.Menu.MenuBlink));
    d.emplace_back("MenuSmX", Number(f.Menu.MenuSmX));
    d.emplace_back("MenuM2X", Number(f.Menu.MenuM2X));
    d.emplace_back("MenuBombaY", Number(f.Menu.MenuBombaY));
    d.emplace_back("MenuSmArrived", Bool(f.Menu.MenuSmArrived));
    d.emplace_back("MenuM2Arrived", Bool(f.Menu.MenuM2Arrived));
    d.emplace_back("MenuBombaArrived", Bool(f.Menu.MenuBombaArrived));
    d.emplace_back("Clicked", Bool(f.Clicked));
    d.emplace_back("MouseX", n(f.Input.MouseX));
    d.emplace_back("MouseY", n(f.Input.MouseY));
    d.emplace_back("MouseMoved", Bool(f.Input.MouseMoved));
    d.emplace_back("MouseDown", Bool(f.Input.MouseDown));
    d.emplace_back("MouseDownReset", n(f.Input.MouseDownReset));
    d.emplace_back("PageUpHeld", Bool(f.Input.PageUpHeld));
    d.emplace_back("PageDownHeld", Bool(f.Input.PageDownHeld));
    d.emplace_back("AddRequest", Bool(f.Input.AddRequest));
    d.emplace_back("NameActionRequest", Bool(f.Input.NameActionRequest));
    d.emplace_back("SemicolonPressed", Bool(f.Input.SemicolonPressed));
    d.emplace_back("PeriodPressed", Bool(f.Input.PeriodPressed));
    d.emplace_back("PlayerPanelX", Number(f.PlayerSelect.PlayerPanelX));
    d.emplace_back("LevelPanelX", Number(f.PlayerSelect.LevelPanelX));
    d.emplace_back("SelectButtonsY", Number(f.PlayerSelect.SelectButtonsY));
    d.emplace_back("PlayerPanelArrived", Bool(f.PlayerSelect.PlayerPanelArrived));
    d.emplace_back("LevelPanelArrived", Bool(f.PlayerSelect.LevelPanelArrived));
    d.emplace_back("SelectButtonsArrived", Bool(f.PlayerSelect.SelectButtonsArrived));
    d.emplace_back("SelectLeaving", Bool(f.PlayerSelect.SelectLeaving));
    d.emplace_back("SelectResult", n(f.PlayerSelect.SelectResult));
    d.emplace_back("PlayerArrowZone", n(f.PlayerSelect.PlayerArrowZone));
    d.emplace_back("LevelArrowZone", n(f.PlayerSelect.LevelArrowZone));
    d.emplace_back("LevelUpFrames", n(f.PlayerSelect.LevelUpFrames));
    d.emplace_back("LevelDownFrames", n(f.PlayerSelect.LevelDownFrames));
    d.emplace_back("LevelUpHeld", Bool(f.PlayerSelect.LevelUpHeld));
    d.emplace_back("LevelDownHeld", Bool(f.PlayerSelect.LevelDownHeld));
    d.emplace_back("NameEditing", Bool(f.Input.NameEditing));
    d.emplace_back("NameBuffer", String(f.NameEntry.NameBuffer));
    d.emplace_back("NameEditExisting", Bool(f.NameEntry.NameEditExisting));
    d.emplace_back("NameAction", n(f.Input.NameAction));
    d.emplace_back("AddPressed", n(f.NameEntry.AddPressed));
    d.emplace_back("AddFlash", Number(f.NameEntry.AddFlash));
    d.emplace_back("NameHasRoom", Bool(f.NameEntry.NameHasRoom));
    d.emplace_back("CaretTime", n(f.NameEntry.CaretTime));
    d.emplace_back("OptMusic", Bool(f.Options.OptMusic));
    d.emplace_back("OptSounds", Bool(f.Options.OptSounds));
    d.emplace_back("OptTips", Bool(f.Options.OptTips));
    d.emplace_back("OptSpeed", n(f.Options.OptSpeed));
    d.emplace_back("OptItem", n(f.Options.OptItem));
    d.emplace_back("OptLeaving", Bool(f.Options.OptLeaving));
    d.emplace_back("OptResult", n(f.Options.OptResult));
    d.emplace_back("OptRows13X", n(f.Options.OptRows13X));
    d.emplace_back("OptRows24X", n(f.Options.OptRows24X));
    d.emplace_back("OptButtonsY", n(f.Options.OptButtonsY));
    d.emplace_back("OptBlink", n(f.Options.OptBlink));
    d.emplace_back("CharLeftX", n(f.CharacterSelect.CharLeftX));
    d.emplace_back("CharRightX", n(f.CharacterSelect.CharRightX));
    d.emplace_back("CharCaptionY", n(f.CharacterSelect.CharCaptionY));
    d.emplace_back("CharLeftArrived", Bool(f.CharacterSelect.CharLeftArrived));
    d.emplace_back("CharChoice", n(f.CharacterSelect.CharChoice));
    d.emplace_back("InfoPage", n(f.InfoPages.InfoPage));
    d.emplace_back("InfoArrow", n(f.InfoPages.InfoArrow));
    d.emplace_back("CreditsY", Number(f.Credits.CreditsY));
    d.emplace_back("ClosingY", Number(f.ClosingPage.ClosingY));
    d.emplace_back("HelpRequest", Bool(f.Input.HelpRequest));
    d.emplace_back("CharacterRequest", Bool(f.Input.CharacterRequest));
    d.emplace_back("RestartRequest", Bool(f.Input.RestartRequest));
    d.emplace_back("Caption", String(f.Caption()));
    // The line under the level-end banner.
    d.emplace_back("EndLineShown", Bool(f.EndLine.shown));
    // The end line's millisecond values are cast so that they print as integers through
    // std::to_string.
    d.emplace_back("EndLineTime", Number(static_cast<long long>(f.EndLine.time_ms)));
    d.emplace_back("EndLineBest", Number(static_cast<long long>(f.EndLine.best_ms)));
    d.emplace_back("EndLinePar", Number(static_cast<long long>(f.EndLine.par_ms)));
    d.emplace_back("EndLineNewRecord", Bool(f.EndLine.new_record));
    d.emplace_back("RecordsChosen", n(f.RecordsPage.Chosen));
    // Only whether a replay exists is dumped, not its position.
    d.emplace_back("ReplayPlaying", Bool(f.Replay != nullptr));
    // The editor's state, while it is open: the tiles the buttons paint, the keyboard cursor and the code under
    // it, the zoom and scroll, the palette and its tile under the pointer, the level's fingerprint, the undo steps
    // and whether anything is unsaved.
    if (f.Editor.Open) {
        const EditorScreen& e = f.Editor;
        d.emplace_back("Editor", Object()
                                     .Add("Tool", String(EditorToolName(e.Tool)))
                                     .Add("Selection", String(SelectionText(e)))
                                     .Add("LeftTile", n(e.LeftTile))
                                     .Add("RightTile", n(e.RightTile))
                                     .Add("CursorRow", n(e.CursorRow))
                                     .Add("CursorCol", n(e.CursorCol))
                                     .Add("Zoom", n(e.Zoom))
                                     .Add("ScrollRow", n(e.ScrollRow))
                                     .Add("ScrollCol", n(e.ScrollCol))
                                     .Add("CursorCode", n(InsideLevel(e, e.CursorRow, e.CursorCol)
                                                              ? e.Doc.Level().Cell(e.CursorRow, e.CursorCol).Code
                                                              : -1))
                                     .Add("Palette", Bool(e.PaletteShown))
                                     .Add("PaletteHover", n(e.PaletteHover))
                                     .Add("Level", n(e.Doc.Current()))
                                     .Add("LevelHash", String(HashText(e.Doc.Hash())))
                                     .Add("UndoDepth", Number(static_cast<long long>(e.Doc.UndoDepth())))
                                     .Add("RedoDepth", Number(static_cast<long long>(e.Doc.RedoDepth())))
                                     .Add("Unsaved", Bool(e.Doc.Unsaved()))
                                     .Add("TestPlaying", Bool(e.TestPlay.Active))
                                     .Add("SolutionKept", Bool(e.Doc.Solution() != nullptr))
                                     .Add("SolutionStale", Bool(e.Doc.SolutionStale()))
                                     .Add("Levels", n(e.Doc.LevelCount()))
                                     .Add("SetHash", String(HashText(level::LevelSetHash(e.Doc.Set()))))
                                     .Add("Dialog", String(EditorDialogName(e.Dialogs.Shown)))
                                     .Add("PlacingStart", Bool(e.Dialogs.PlacingStart))
                                     .Add("Name", String(e.Doc.Level().Title))
                                     .Add("TileSet", String(e.Doc.Level().TileSetName))
                                     .Add("LevelWidth", n(e.Doc.Level().Width))
                                     .Add("LevelHeight", n(e.Doc.Level().Height))
                                     .Add("InfotronsNeeded", n(e.Doc.Level().InfotronQuota))
                                     .Add("StartRow", n(level::CellOfPoint(e.Doc.Level().StartX, e.Doc.Level().StartY).Row))
                                     .Add("StartCol", n(level::CellOfPoint(e.Doc.Level().StartX, e.Doc.Level().StartY).Col))
                                     .Add("Notice", String(e.Notice))
                                     .Text());
    }
    return d;
}

// Example: two pairs give "{", then each pair indented two spaces on its own line, with a comma
// after the first only, then "}" and a line feed. An empty dump gives "{" and "}" on two lines.
// The values are inserted raw, so the grid's own line breaks nest inside this layout.
std::string DumpToJson(const StateDump& dump) {
    std::string out = "{\n";
    for (std::size_t i = 0; i < dump.size(); ++i) {
        out += "  " + String(dump[i].first) + ": " + dump[i].second;
        out += i + 1 < dump.size() ? ",\n" : "\n";
    }
    return out + "}\n";
}

}  // namespace app
