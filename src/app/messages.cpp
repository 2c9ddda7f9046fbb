/*
 * Holds the game's message texts by number and the queue of messages standing on screen.
 * AddMessage appends a number at the tail with age zero. AgeMessages adds each frame's time to
 * every age and removes expired entries by shifting later ones up. ClearMessages empties the
 * queue. MessageQueue and MessageAge are parallel one-based arrays whose live entries are
 * 1..MessageCount. MessageShown marks each number added since the last clear.
 */
#include "app/messages.h"

namespace app {

void FillMessageTexts(Messages& m) {
    // Every slot is emptied first, so numbers given no text below (such as 1 or 8) hold the empty
    // string.
    m.MessageText.Fill(std::string());
    // Message 2 ends with a blank; every text stands exactly as the player sees it.
    m.MessageText[2] = "You have just destroyed an infotron and do not have enough left! ";
    m.MessageText[3] = "You must collect all the infotrons before you can exit!";
    m.MessageText[4] = "You have destroyed another infotron...";
    m.MessageText[5] = "Haha! It seems to me that you just blocked yourself.";
    m.MessageText[6] = "Nope! You have found a way out...";
    m.MessageText[7] = "Another infotron... keep it like this and you will not have enough infotrons to exit!";
    m.MessageText[12] = "Music enabled";
    m.MessageText[13] = "Music disabled";
    m.MessageText[14] = "Sounds enabled";
    m.MessageText[15] = "Sounds disabled";
    m.MessageText[16] = "You cannot play the red levels!";
    m.MessageText[17] = "First, please enter your name!";
    m.MessageText[18] = "Click on the name field (on the left) to enter your name, before adding it!";
    m.MessageText[19] = "Enter at least one character!";
    m.MessageText[20] = "Cannot initialize sound! Sounds will be disabled!";
    m.MessageText[21] = "Please select and activate exit option if you want to exit!";
    m.MessageText[23] = "Cheater! Invincible property enabled!";
    m.MessageText[24] = "Cheater! Invincible property disabled!";
    m.MessageText[25] = "Tips enabled";
    m.MessageText[26] = "Tips disabled";
    m.MessageText[27] = "There is an unoccupied place for a name. Cannot edit it.";
    m.MessageText[28] = "There is an unoccupied place for a name. Cannot delete it.";
    m.MessageText[29] = "You have no name to edit. First please enter your name clicking on the name box.";
    m.MessageText[30] = "You have no name to delete. First please enter your name clicking on the name box.";
    m.MessageText[33] = "There is an unoccupied place for a name. You can play only under a name.";
    m.MessageText[35] = "Error: Cannot initialize MCI Device.";
    m.MessageText[36] = "Error: Cannot load music file";
    m.MessageText[37] = "Cheat enabled!";
    m.MessageText[38] = "Screenshot saved in the screenshots folder!";
    m.MessageText[39] = "Error: Cannot save the screenshot.";
    m.MessageText[40] = "Your players and settings are now kept in your own data folder.";
    m.MessageText[kRecordsDamagedMessage] = "The records file was damaged: it is set aside, and records start afresh.";
    m.MessageText[kReplayChangedMessage] = "This level has changed since the replay was kept: it cannot be shown.";
    m.MessageText[kNoReplayMessage] = "There is no replay of this level.";
}

bool AddMessage(Messages& m, std::int32_t n, bool show_tips) {
    // Tips are refused before the queue is touched, so a false return means nothing changed.
    if (n <= kLastTip && !show_tips) return false;
    // With ten standing, a new message is dropped; the oldest is not replaced.
    if (m.MessageCount >= kMaxStanding) return false;
    ++m.MessageCount;
    // The count is raised first, so the new entry lands at the one-based index MessageCount: with
    // 3 standing it goes to slot 4.
    m.MessageQueue[m.MessageCount] = n;
    m.MessageAge[m.MessageCount] = 0;
    // The range check keeps MessageShown in bounds; a number outside 1..100 is still queued but is
    // not marked as shown.
    if (n >= 1 && n <= kMessageTexts) m.MessageShown[n] = true;
    return true;
}

void AgeMessages(Messages& m, std::int32_t elapsed_ms) {
    // i only advances when entry i survives, because a removal shifts the next entry into slot i,
    // which must then be aged too. With ages 4990 and 100 and 20 ms elapsed, slot 1 reaches 5010
    // and is removed. The former slot 2 moves up and ages to 120, leaving one message.
    int i = 1;
    while (i <= m.MessageCount) {
        // Ages never pass the limit by more than one frame, so a huge frame time cannot overflow them.
        m.MessageAge[i] = elapsed_ms > kMessageLifeMs ? kMessageLifeMs + 1 : m.MessageAge[i] + elapsed_ms;
        if (m.MessageAge[i] > kMessageLifeMs) {
            // The last old slot keeps a stale copy after the shift; it lies beyond MessageCount
            // and is overwritten by the next AddMessage.
            for (int k = i; k < m.MessageCount; ++k) {
                m.MessageQueue[k] = m.MessageQueue[k + 1];
                m.MessageAge[k] = m.MessageAge[k + 1];
            }
            --m.MessageCount;
        } else {
            ++i;
        }
    }
}

void ClearMessages(Messages& m) {
    m.MessageCount = 0;
    // Only the count is reset; old queue entries stay but lie beyond MessageCount.
    m.MessageShown.Fill(false);
}

}  // namespace app
