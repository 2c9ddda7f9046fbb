/*
 * Looks up and updates per-player, per-level records kept in a flat vector. FindIn is one linear
 * search shared by the const Find and the mutable FindOrAdd, matching all four key fields.
 * FindOrAdd appends a zeroed entry when nothing matches, and NoteRun uses it to count a finished
 * run against its entry.
 */
#include "state/records.h"

namespace state {

namespace {

// The template lets one body serve both constness cases: a const vector yields const LevelRecord*,
// a mutable one LevelRecord*.
template <typename Entries>
auto* FindIn(Entries& entries, const std::string& player, const std::string& level_set, std::int32_t level,
             bool rewound) {
    for (auto& r : entries)
        if (r.Level == level && r.Rewound == rewound && r.Player == player && r.LevelSet == level_set) return &r;
    // The cast gives the null return the same pointer type as &r, so auto deduces a single return
    // type.
    return static_cast<decltype(&entries[0])>(nullptr);
}

}  // namespace

const LevelRecord* Records::Find(const std::string& player, const std::string& level_set, std::int32_t level,
                                 bool rewound) const {
    return FindIn(Entries, player, level_set, level, rewound);
}

LevelRecord& Records::FindOrAdd(const std::string& player, const std::string& level_set, std::int32_t level,
                                bool rewound) {
    if (LevelRecord* found = FindIn(Entries, player, level_set, level, rewound)) return *found;
    // emplace_back may reallocate, so pointers or references from earlier Find or FindOrAdd calls
    // can dangle after an add.
    LevelRecord& added = Entries.emplace_back();
    added.Player = player;
    added.LevelSet = level_set;
    added.Level = level;
    added.Rewound = rewound;
    return added;
}

RunOutcome NoteRun(Records& records, const std::string& player, const std::string& level_set, std::int32_t level,
                   const FinishedRun& run) {
    LevelRecord& r = records.FindOrAdd(player, level_set, level, run.rewound);
    ++r.Attempts;
    RunOutcome outcome;
    if (run.won) {
        ++r.Wins;
        // A BestMs of 0 means no win yet, so the first win always becomes the best. After that
        // only a strictly smaller time does: with a best of 9460, another 9460 keeps the old date.
        if (r.BestMs == 0 || run.time_ms < r.BestMs) {
            r.BestMs = run.time_ms;
            r.BestDate = run.date;
            outcome.new_record = true;
        }
    }
    outcome.best_ms = r.BestMs;
    return outcome;
}

}  // namespace state
