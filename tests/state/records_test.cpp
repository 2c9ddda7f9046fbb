/*
 * Checks best times per player, level set and level, and the text file that keeps them. NoteRun
 * counts each finished run into the record for its kind, clean or rewound, and reports whether it
 * set a new best. Find looks a record up by the same key plus the kind. FormatRecords writes a
 * header line, then one tab-separated line of nine fields per record. ParseRecords reads it back
 * or throws naming the line, and ReadRecordsFile moves a damaged file aside.
 */
#include "state/records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "state/records_file.h"
#include "state/state_error.h"
#include "support/scratch_data.h"

namespace {

using state::FinishedRun;
using state::NoteRun;
using state::Records;

TEST(Records, ABestStandsUntilAFasterWinAndRewoundRunsAreKeptApart) {
    Records r;
    struct Step {
        FinishedRun run;
        bool new_record;
        std::int64_t best_ms;
    };
    // Traced on the clean record: five attempts, four wins, and a best of 9000 and then 8000; a
    // tie does not replace the older date. The 4000 rewound run goes to its own record and does
    // not lower the clean best.
    const Step steps[] = {
        {{false, false, 5000, "2026-01-01"}, false, 0},     // a loss: an attempt, no best
        {{true, false, 9000, "2026-01-02"}, true, 9000},    // the first win is a record
        {{true, false, 9500, "2026-01-03"}, false, 9000},   // slower
        {{true, false, 9000, "2026-01-04"}, false, 9000},   // as fast: the older best stays
        {{true, true, 4000, "2026-01-05"}, true, 4000},     // rewound: a record of its own kind
        {{true, false, 8000, "2026-01-06"}, true, 8000},    // the clean best, untouched by the rewound one
    };
    for (const Step& s : steps) {
        const state::RunOutcome o = NoteRun(r, "Ada", "Brambulon.lev", 3, s.run);
        EXPECT_EQ(o.new_record, s.new_record) << s.run.date;
        EXPECT_EQ(o.best_ms, s.best_ms) << s.run.date;
    }
    const state::LevelRecord* clean = r.Find("Ada", "Brambulon.lev", 3, false);
    const state::LevelRecord* rewound = r.Find("Ada", "Brambulon.lev", 3, true);
    ASSERT_TRUE(clean && rewound);
    EXPECT_EQ(clean->Attempts, 5);
    EXPECT_EQ(clean->Wins, 4);
    EXPECT_EQ(clean->BestMs, 8000);
    EXPECT_EQ(clean->BestDate, "2026-01-06");
    EXPECT_EQ(rewound->Attempts, 1);
    EXPECT_EQ(rewound->BestMs, 4000);
    // Another player, level or level set is another record.
    EXPECT_EQ(r.Find("Bo", "Brambulon.lev", 3, false), nullptr);
    EXPECT_EQ(r.Find("Ada", "Brambulon.lev", 4, false), nullptr);
    EXPECT_EQ(r.Find("Ada", "Other.lev", 3, false), nullptr);
}

TEST(RecordsFile, EveryFieldReadsBackAsWritten) {
    Records r;
    // The third name is a lone "-", the same text an empty field is written as, and it must still
    // read back as "-". The second name has a tab, a percent sign and a byte above 127.
    r.Entries.push_back({"Ada", "Brambulon.lev", 1, false, 3, 2, 9460, "2026-12-14", "Brambulon-001-Ada.replay"});
    r.Entries.push_back({"Zo\xEB\t%-", "My Set.lev", 100, true, 1, 0, 0, "", ""});
    r.Entries.push_back({"-", "Brambulon.lev", 1000, false, 0, 0, 0, "", ""});
    const std::string text = state::FormatRecords(r);
    EXPECT_EQ(text.substr(0, text.find('\n')), "Brambulon records 1");
    // No field holds a tab of its own: each line has its nine fields.
    EXPECT_NE(text.find("Zo\xEB%09%25-\tMy Set.lev\t100\trewound\t1\t0\t0\t-\t-\n"), std::string::npos);
    EXPECT_EQ(state::ParseRecords(text, "playersrecords.txt").Entries, r.Entries);
}

TEST(RecordsFile, ADamagedFileIsRefusedNamingItsLine) {
    const std::string head = "Brambulon records 1\n";
    const std::string good = "Ada\tBrambulon.lev\t1\tclean\t2\t1\t9000\t2026-12-14\tr.replay\n";
    struct Case {
        std::string text;
        std::string message;
    };
    // Each case damages one thing in an otherwise good line: too few fields, level 0, an unknown
    // kind, more wins than attempts, a best time with no win, a date in another form than the
    // dashed one, a replay path with "..", an unfinished % escape, or the same record twice, which
    // is reported on its second line.
    const Case cases[] = {
        {"", "playersrecords.txt: line 1: the file does not begin"},
        {"Brambulon records 2\n" + good, "line 1: the file does not begin with \"Brambulon records 1\""},
        {head + "Ada\tBrambulon.lev\t1\tclean\n", "line 2: holds 4 fields where a record has 9"},
        {head + "Ada\tBrambulon.lev\t0\tclean\t2\t1\t9000\t-\t-\n", "line 2: the level is not a whole number"},
        {head + "Ada\tBrambulon.lev\t1\tfast\t2\t1\t9000\t-\t-\n", "line 2: the kind of run"},
        {head + "Ada\tBrambulon.lev\t1\tclean\t1\t2\t9000\t-\t-\n", "line 2: the wins are not"},
        {head + "Ada\tBrambulon.lev\t1\tclean\t2\t0\t9000\t-\t-\n", "line 2: a best time goes with a win"},
        {head + "Ada\tBrambulon.lev\t1\tclean\t2\t1\t9000\t14.12.2026\t-\n", "line 2: the date"},
        {head + "Ada\tBrambulon.lev\t1\tclean\t2\t1\t9000\t-\t../x\n", "line 2: the replay"},
        {head + "A%4\tBrambulon.lev\t1\tclean\t2\t1\t9000\t-\t-\n", "line 2: the player's name"},
        {head + good + good, "line 3: the same record stands twice"},
    };
    for (const Case& c : cases) {
        try {
            state::ParseRecords(c.text, "playersrecords.txt");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const state::StateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(RecordsFile, ADamagedFileIsSetAsideUnderAFreeNameAndNothingElseIsTouched) {
    testing_support::ScratchData data("records");
    data.Write("playersrecords.txt", "not records");
    data.Write("playersrecords.txt.damaged", "an older damaged file");
    data.Write("playersnames.grf", "players");
    const state::RecordsRead read = state::ReadRecordsFile(data.Folder());
    EXPECT_TRUE(read.records.Entries.empty());
    EXPECT_NE(read.damage.find("playersrecords.txt: line 1"), std::string::npos) << read.damage;
    // The plain .damaged name is taken, so the file moves to the first free numbered name, -2, and
    // the older file stays.
    EXPECT_EQ(read.set_aside_as, data.Path("playersrecords.txt.damaged-2"));
    EXPECT_EQ(data.Read("playersrecords.txt.damaged-2"), "not records");
    EXPECT_EQ(data.Read("playersrecords.txt.damaged"), "an older damaged file");
    EXPECT_EQ(data.Read("playersnames.grf"), "players");
    EXPECT_FALSE(data.Has("playersrecords.txt"));
    // No file is no records, and nothing to report.
    const state::RecordsRead none = state::ReadRecordsFile(data.Folder());
    EXPECT_TRUE(none.damage.empty());
}

}  // namespace
