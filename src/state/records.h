// The players' records: for each player and level, how often he tried it, how often he won it, his best time and
// the day he set it. A run in which the player rewound is kept apart from clean runs, so a rewound time never
// stands as a clean best.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace state {

struct LevelRecord {
    std::string Player;    // the player's name as the roster holds it
    std::string LevelSet;  // the level set's file name ("Brambulon.lev")
    std::int32_t Level = 0;
    bool Rewound = false;  // the runs counted here used rewind
    std::int32_t Attempts = 0;
    std::int32_t Wins = 0;
    std::int64_t BestMs = 0;  // the best winning play time in milliseconds; 0 until the first win
    std::string BestDate;     // "YYYY-MM-DD" of the best time; empty until the first win
    std::string Replay;       // the best run's replay, a file name in the replays folder; empty when none

    friend bool operator==(const LevelRecord&, const LevelRecord&) = default;
};

struct Records {
    std::vector<LevelRecord> Entries;

    // The entry of one player, level and kind of run, or nullptr.
    const LevelRecord* Find(const std::string& player, const std::string& level_set, std::int32_t level,
                            bool rewound) const;
    LevelRecord& FindOrAdd(const std::string& player, const std::string& level_set, std::int32_t level,
                           bool rewound);
};

// One level run that came to an end (won, lost, given up or started again).
struct FinishedRun {
    bool won = false;
    bool rewound = false;
    std::int64_t time_ms = 0;  // the play time; counts only when won
    std::string date;          // today, "YYYY-MM-DD"
};

// What a run did to its record.
struct RunOutcome {
    bool new_record = false;       // a win faster than every earlier win of its kind (the first win is one)
    std::int64_t best_ms = 0;      // the best of its kind after the run; 0 with no win yet
};

// Counts the run: one attempt more, one win more when won, and a faster win becomes the best with its date (an
// equal time keeps the older best). The entry's replay name is left to the caller.
RunOutcome NoteRun(Records& records, const std::string& player, const std::string& level_set, std::int32_t level,
                   const FinishedRun& run);

}  // namespace state
