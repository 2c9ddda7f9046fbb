// Start-up and shutdown as a player meets them: the real program headless, in a data folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/headless_driver.h"
#include "assets/archive_writer.h"
#include "state/configuration_file.h"
#include "state/players_file.h"
#include "support/scratch_data.h"

namespace {

namespace fs = std::filesystem;

class StartUp : public ::testing::Test {
protected:
    // Runs the script; returns the exit status and keeps what went to standard error.
    int Run(const std::string& script) {
        const std::string path = data.Path("test.script");
        std::ofstream(path) << script;
        ::testing::internal::CaptureStderr();
        const int status = app::RunHeadless(path, data.Folder(), 0);
        errors = ::testing::internal::GetCapturedStderr();
        fs::remove(path);
        return status;
    }
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(data.Folder())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    state::Settings Configuration() const {
        state::Settings s;
        state::ReadConfigurationFile(data.Folder(), s);
        return s;
    }
    void WriteConfiguration(const state::Settings& s) const {
        data.Write("Brambulon.cfg", state::FormatConfiguration(s));
    }

    testing_support::ScratchData data{"start-up"};
    std::string errors;
};

TEST_F(StartUp, AMissingDataFileShowsItsTextAndEndsWithoutWritingAnyFile) {
    const std::string original = data.Read("Brambulon.cfg");
    struct Case {
        std::string file;
        std::string first_line;
    };
    const Case cases[] = {
        {"brambulon.dxg", "Cannot find the brambulon.dxg data file!!!"},
        {"meniu.dxg", "Cannot find the meniu.dxg data file!!!"},
        {"computer.dxg", "Cannot find the computer.dxg data file!!!"},
        {"Brambulon.cfg", "Cannot find Brambulon.cfg data file!!!"},
    };
    for (const Case& c : cases) {
        const std::string target = fs::read_symlink(data.Path("brambulon.dxg")).parent_path() / c.file;
        data.Remove(c.file);
        const auto before = Listing();
        EXPECT_EQ(Run("frame\nclose\n"), 1) << c.file;
        EXPECT_NE(errors.find(c.first_line + "\n\rPlease read the Troubleshooting section in file readme.doc to find "
                                             "out what you sould do."),
                  std::string::npos)
            << errors;
        EXPECT_EQ(Listing(), before) << c.file;
        // Put back, two of them under another case: names are found without regard to case.
        if (c.file == "Brambulon.cfg") data.Write("BRAMBULON.CFG", original);
        else fs::create_symlink(target, data.Path(c.file == "computer.dxg" ? "Computer.DXG" : c.file));
    }
    EXPECT_EQ(Run("frame\nexpect CurrentScreen 0\nclose\n"), 0) << errors;
    EXPECT_TRUE(data.Has("BRAMBULON.CFG"));  // and saved under the name it has
    EXPECT_FALSE(data.Has("Brambulon.cfg"));
}

TEST_F(StartUp, ClosingDuringTheIntroWritesBothFiles) {
    const std::string configuration = data.Read("Brambulon.cfg");
    ASSERT_FALSE(data.Has("playersnames.grf"));
    EXPECT_EQ(Run("frames 2\nexpect CurrentScreen 0\nexpect PlayerCount 0\nexpect Songs []\nclose\n"), 0) << errors;
    // No players: the 12-byte header with the speed; the configuration comes back as it was.
    EXPECT_EQ(data.Read("playersnames.grf"), std::string("\0\0\0\0\0\0\0\0\x2c\x01\0\0", 12));
    EXPECT_EQ(data.Read("Brambulon.cfg"), configuration);
}

TEST_F(StartUp, TheConfigurationIsReadAfterThePlayersAndKeptAsItWasReadOrChanged) {
    state::Roster roster;
    roster.SetDefaults();
    roster.PlayerCount = 2;
    roster.PlayerName[1] = "Ana";
    roster.PlayerLevel[1] = 4;
    roster.PlayerName[2] = "Bo";
    roster.PlayerFileReserved = 9;
    const auto players = state::FormatPlayers(roster, 250);
    data.Write("playersnames.grf", std::string(players.begin(), players.end()));
    state::Settings settings = Configuration();
    settings.Speed = 100;
    settings.ShowTips = false;
    WriteConfiguration(settings);
    // The file's speed wins over the players file's, stays 100 as read, and "+" moves it to 150.
    EXPECT_EQ(Run("frame\nexpect Speed 100\nexpect PlayerCount 2\nexpect CurrentLevel 4\nexpect ShowTips false\n"
                  "type +\nexpect Speed 150\nclose\n"),
              0)
        << errors;
    EXPECT_EQ(Configuration().Speed, 150);
    state::Roster back;
    back.SetDefaults();
    std::int32_t speed = 0;
    ASSERT_TRUE(state::ReadPlayersFile(data.Folder(), back, speed));
    EXPECT_EQ(speed, 150);
    EXPECT_EQ(back.PlayerName[1], "Ana");
    EXPECT_EQ(back.PlayerFileReserved, 9);
}

TEST_F(StartUp, ABrokenPlayersFileOrConfigurationIsShownAndNothingIsWrittenOverIt) {
    const std::string configuration = data.Read("Brambulon.cfg");
    const std::string broken_players("\x65\0\0\0", 4);  // 101 players
    data.Write("playersnames.grf", broken_players);
    EXPECT_EQ(Run("frame\nclose\n"), 1);
    EXPECT_NE(errors.find("playersnames.grf: holds 101 players"), std::string::npos) << errors;
    EXPECT_EQ(data.Read("playersnames.grf"), broken_players);
    EXPECT_EQ(data.Read("Brambulon.cfg"), configuration);

    data.Remove("playersnames.grf");
    data.Write("Brambulon.cfg", configuration.substr(0, configuration.find("Speed = ")));
    EXPECT_EQ(Run("frame\nclose\n"), 1);
    EXPECT_NE(errors.find("Brambulon.cfg: line 8: the file ends before the value of Speed"), std::string::npos)
        << errors;
    EXPECT_FALSE(data.Has("playersnames.grf"));
}

TEST_F(StartUp, TheIntroJingleAndTheMenuSongAreHeardAndAMissingSongKeepsMusicOn) {
    // The jingle sounds once the intro has run more than 1000 ms.
    EXPECT_EQ(Run("frames 50 20\nexpect Sounds []\nframe 20\nexpect Sounds [\"kelmora\"]\n"
                  "wait-screen 2 400\nexpect Songs [1]\nexpect Messages []\nclose\n"),
              0)
        << errors;
    // The menu's song is a file that is not there: message 36, and music stays on (and is saved so).
    state::Settings settings = Configuration();
    settings.SongFile[1] = "gone.ogg";
    WriteConfiguration(settings);
    EXPECT_EQ(Run("wait-screen 2 400\nexpect Songs []\nexpect Messages [36]\nexpect MusicEnabled true\nclose\n"), 0)
        << errors;
    EXPECT_TRUE(Configuration().MusicEnabled);
}

TEST_F(StartUp, SoundsOffLeaveTheSoundArchiveUnreadAndAMissingEffectIsReportedOnce) {
    state::Settings settings = Configuration();
    settings.SoundsEnabled = false;
    WriteConfiguration(settings);
    data.Remove("sounds.dxg");
    EXPECT_EQ(Run("frames 60 20\nexpect SoundsEnabled false\nexpect Messages []\nexpect Sounds []\nclose\n"), 0)
        << errors;
    // An archive without the message chime: the messages still stand, and the name is reported once.
    std::vector<assets::SoundEntry> only(1);
    only[0].name = "kelmora";
    only[0].wave = assets::EncodeWavePcm16(22050, 1, std::vector<std::int16_t>(100, 0));
    const auto archive = assets::WriteSoundArchive(only);
    data.Write("sounds.dxg", std::string(archive.begin(), archive.end()));
    EXPECT_EQ(Run("frame\ntype s\ntype tt\nexpect Messages [14, 26, 25]\nexpect SoundsEnabled true\nclose\n"), 0)
        << errors;
    EXPECT_EQ(errors, "brambulon: Wave 'aparemesaj' not found\n");
}

}  // namespace
