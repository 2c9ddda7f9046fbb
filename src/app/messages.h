// On-screen messages: up to ten short lines stacked from the top, each standing five seconds.
#pragma once

#include <cstdint>
#include <string>

#include "kit/one_based.h"

namespace app {

constexpr int kMessageTexts = 100;
constexpr int kMaxStanding = 10;
constexpr std::int32_t kMessageLifeMs = 5000;
constexpr std::int32_t kLastTip = 7;  // messages 1..7 are tips, shown only while tips are on
// The records' own messages.
constexpr std::int32_t kRecordsDamagedMessage = 41;
constexpr std::int32_t kReplayChangedMessage = 42;
constexpr std::int32_t kNoReplayMessage = 43;

struct Messages {
    kit::OneBased<std::string, kMessageTexts> MessageText;
    kit::OneBased<std::int32_t, kMaxStanding> MessageQueue;  // oldest first
    kit::OneBased<std::int32_t, kMaxStanding> MessageAge;    // milliseconds shown
    std::int32_t MessageCount = 0;
    kit::OneBased<bool, kMessageTexts> MessageShown;
};

// The game's message texts; numbers without a text hold the empty string.
void FillMessageTexts(Messages& m);

// Puts message n at the end of the queue; false when it was not added (a tip while tips are off, or ten
// messages already standing), in which case nothing else may happen either (no sound).
bool AddMessage(Messages& m, std::int32_t n, bool show_tips);

// Ages every standing message by elapsed milliseconds and removes those older than five seconds, the rest
// moving up in order.
void AgeMessages(Messages& m, std::int32_t elapsed_ms);

// Removes every standing message and forgets which were shown.
void ClearMessages(Messages& m);

}  // namespace app
