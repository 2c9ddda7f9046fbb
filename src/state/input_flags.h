// Flags the window's key and mouse handlers set between frames for the screens to read and clear.
#pragma once

#include <cstdint>
#include <string>

namespace state {

struct InputFlags {
    bool EscapePressed = false;
    bool EnterHeld = false;
    bool SpaceHeld = false;
    bool CtrlHeld = false;
    bool PageUpHeld = false;
    bool PageDownHeld = false;
    bool RewindHeld = false;  // Backspace or the pad's north button: a level being played runs backwards
    bool UpPressed = false;    // raised only by Alt+Up: plain arrows never reach the key-down handler
    bool DownPressed = false;  // likewise Alt+Down
    bool HelpRequest = false;
    bool CharacterRequest = false;
    bool RestartRequest = false;  // F5 in a game: the level starts again at once
    bool RecordsRequest = false;  // V on the player screen: its records page
    bool EditorRequest = false;   // F2 on the player screen: the level editor on the set
    bool AddRequest = false;
    bool NameActionRequest = false;
    std::int32_t NameAction = 0;  // 1 edit, 2 delete
    bool SemicolonPressed = false;
    bool PeriodPressed = false;
    std::uint8_t TypedChar = 0;
    std::int32_t MouseX = 0;
    std::int32_t MouseY = 0;
    bool MouseMoved = false;
    bool MouseDown = false;
    std::int32_t MouseDownReset = 0;
    bool NameEditing = false;  // a name is being typed on the player screen: most keys are ignored

    // Cheat entry: "l" starts collecting typed characters; the last ten are compared with the code.
    bool CheatEntry = false;
    std::string CheatBuffer;
    bool CheatMode = false;
    bool Vulnerable = true;  // false: enemies and falling objects do not hurt the player (blasts still do)
};

}  // namespace state
