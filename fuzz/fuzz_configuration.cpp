// Feeds one input to the configuration reader as the text of "Brambulon.cfg". Refusing it with a StateError is
// the expected outcome for most inputs. What it accepts must survive the game's own close and restart: the text
// written for the settings read reads back to the same settings. And the game must run on what it read: the
// whole program starts on it over a tiny data folder, plays a level of its level set (or finds none), and opens
// the options screen with the speed row's keys held as its rows arrive. Anything else (a crash, a sanitizer
// report, another exception, settings that change on the way round, a start that fails) is a find.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "app/main_form.h"
#include "app/screen_codes.h"
#include "kit/clock.h"
#include "kit/display.h"
#include "kit/keys.h"
#include "state/configuration_file.h"
#include "state/state_error.h"
#include "tiny_data.h"

namespace {

// What the file carries: the table entries past the counts are not written, so they are not compared.
bool SameAsWritten(const state::Settings& a, const state::Settings& b) {
    if (a.Character != b.Character || a.ShowTips != b.ShowTips || a.MusicEnabled != b.MusicEnabled ||
        a.SoundsEnabled != b.SoundsEnabled || a.Speed != b.Speed || a.LevelsFileName != b.LevelsFileName ||
        a.SongCount != b.SongCount || a.LevelSongCount != b.LevelSongCount)
        return false;
    for (int i = 1; i <= a.SongCount; ++i)
        if (a.SongFile[i] != b.SongFile[i]) return false;
    for (int i = 0; i <= a.LevelSongCount; ++i)
        if (a.LevelSong[static_cast<std::size_t>(i)] != b.LevelSong[static_cast<std::size_t>(i)]) return false;
    return true;
}

class Session {
public:
    Session(const fuzz_data::DataFolder& folder, std::string_view text)
        : form_(std::make_unique<app::TMainForm>(display_, clock_, folder.Folder(), true)) {
        // The configuration comes as bytes, as a replayed recording gives it; the folder's files stay untouched.
        form_->Starting = app::StartingFiles{std::nullopt, std::vector<std::uint8_t>(text.begin(), text.end())};
        form_->WriteFilesAtClose = false;
    }

    app::TMainForm& Form() { return *form_; }
    void Frames(int n, std::uint64_t lag_ms = 20) {
        for (int i = 0; i < n; ++i) {
            clock_.Advance(lag_ms);
            form_->Idle();
        }
    }
    void Key(kit::Key key, bool down) {
        kit::WindowEvent e;
        e.type = down ? kit::WindowEvent::Type::kKeyDown : kit::WindowEvent::Type::kKeyUp;
        e.key = key;
        form_->HandleEvent(e);
    }
    void Type(char c) {
        kit::WindowEvent e;
        e.type = kit::WindowEvent::Type::kTextChar;
        e.character = static_cast<std::uint8_t>(c);
        form_->HandleEvent(e);
    }

private:
    kit::VirtualClock clock_{1000};
    kit::HeadlessDisplay display_;
    std::unique_ptr<app::TMainForm> form_;
};

// Start-up, a few frames of the intro, level 1 with the keys held in turn and frames of unusual lengths, the speed
// keys, then the options screen with Up (round to the speed row) and Left held while its rows slide in, ok, and
// the close.
void PlayOn(std::string_view text) {
    static const fuzz_data::DataFolder folder("configuration");
    Session s(folder, text);
    app::TMainForm& g = s.Form();
    g.FormCreate();
    if (g.CreateFailed()) {
        std::fprintf(stderr, "the game does not start on a configuration it read\n");
        std::abort();
    }
    g.ShowWindow();
    s.Frames(3);
    g.Roster.CurrentLevel = 1;
    g.SwitchScreen(app::scrLevelStart);
    constexpr kit::Key kHeld[] = {kit::keys::kRight, kit::keys::kDown, kit::keys::kLeft, kit::keys::kUp};
    constexpr std::uint64_t kLags[] = {20, 1, 57, 1000};
    for (int i = 0; i < 8; ++i) {
        s.Key(kHeld[i % 4], true);
        s.Frames(1, kLags[i % 4]);
        s.Key(kHeld[i % 4], false);
    }
    s.Type('+');
    s.Frames(1);
    s.Type('-');
    s.Frames(1);
    g.ResetFrontEnd();
    g.SwitchScreen(app::scrOptions);
    s.Key(kit::keys::kUp, true);
    s.Key(kit::keys::kLeft, true);
    s.Frames(4, 300);
    s.Key(kit::keys::kUp, false);
    s.Key(kit::keys::kLeft, false);
    s.Key(kit::keys::kReturn, true);
    s.Frames(1);
    s.Key(kit::keys::kReturn, false);
    s.Frames(4, 300);
    g.FormClose();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    state::Settings read;
    try {
        state::ReadConfiguration(text, "fuzz.cfg", read);
    } catch (const state::StateError&) {
        return 0;
    }
    const std::string written = state::FormatConfiguration(read);
    state::Settings again;
    try {
        state::ReadConfiguration(written, "fuzz.cfg", again);
    } catch (const state::StateError& e) {
        std::fprintf(stderr, "the configuration written for settings read is refused: %s\n", e.what());
        std::abort();
    }
    if (!SameAsWritten(read, again)) {
        std::fprintf(stderr, "the configuration written for settings read reads back to other settings\n");
        std::abort();
    }
    PlayOn(text);
    return 0;
}
