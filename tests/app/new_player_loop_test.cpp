#include <gtest/gtest.h>

#include <string>

#include "app/headless_driver.h"
#include "state/configuration_file.h"
#include "state/players_file.h"
#include "support/scratch_data.h"

namespace {

// The script plays the loop a newcomer plays; what counts in the end is what the program left on disk.
TEST(NewPlayerLoop, ANewNamePlaysLevelOneAndIsSavedWithLevelTwoOpen) {
    testing_support::ScratchData data{"loop"};
    ASSERT_FALSE(data.Has("playersnames.grf"));
    const std::string script = std::string(BRAMBULON_SOURCE_DIR) + "/tests/app/new_player_loop.script";
    ASSERT_EQ(app::RunHeadless(script, data.Folder(), 0), 0);

    state::Roster roster;
    roster.SetDefaults();
    std::int32_t speed = 0;
    ASSERT_TRUE(state::ReadPlayersFile(data.Folder(), roster, speed));
    EXPECT_EQ(roster.PlayerCount, 1);
    EXPECT_EQ(roster.PlayerName[1], "Ada");
    EXPECT_EQ(roster.PlayerLevel[1], 2);
    EXPECT_EQ(roster.PlayerCharacter[1], 1);
    // The configuration shipped says Murphy; the new player chose Eddie, and the file was written at close.
    state::Settings settings;
    state::ReadConfigurationFile(data.Folder(), settings);
    EXPECT_EQ(settings.Character, 1);
}

}  // namespace
