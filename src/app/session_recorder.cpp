#include "app/session_recorder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>

#include "kit/base64.h"
#include "state/configuration_file.h"
#include "state/players_file.h"

namespace app {

namespace {

constexpr std::size_t kPendingRoom = 4096;

}  // namespace

SessionRecorder::SessionRecorder(const std::string& path, std::uint64_t seed, std::int32_t start_level,
                                 bool windowed, const StartingFiles& files)
    : file_(path) {
    pending_.reserve(kPendingRoom);
    Line("# A session recorded by brambulon --record; replay it with brambulon --headless --script FILE.");
    Line("seed " + std::to_string(seed));
    if (start_level > 0) Line("level " + std::to_string(start_level));
    if (windowed) Line("windowed");
    Line(std::string("data ") + state::kConfigurationFileName + " " +
         kit::EncodeBase64(std::span<const std::uint8_t>(files.Configuration)));
    Line(std::string("data ") + state::kPlayersFileName +
         (files.Players ? " " + kit::EncodeBase64(std::span<const std::uint8_t>(*files.Players)) : std::string()));
    file_.Write(pending_);  // a failure here is the caller's: nothing has been recorded yet
    pending_.clear();
}

void SessionRecorder::Line(const std::string& line) {
    pending_ += line;
    pending_ += '\n';
}

std::string_view SessionRecorder::RunLine(std::span<char, kRunLineRoom> room) const {
    char* at = room.data();
    char* const end = room.data() + room.size();
    const auto put = [&](std::string_view s) { at = std::copy(s.begin(), s.end(), at); };
    put(frame_drawable_ ? "frame" : "skip");
    if (frame_count_ > 1) {
        put("s ");
        at = std::to_chars(at, end, frame_count_).ptr;
    }
    put(" ");
    at = std::to_chars(at, end, frame_ms_).ptr;
    put("\n");
    return {room.data(), static_cast<std::size_t>(at - room.data())};
}

void SessionRecorder::Write() {
    if (failure_) return;
    std::array<char, kRunLineRoom> room;
    try {
        file_.Write(pending_, frame_count_ > 0 ? RunLine(room) : std::string_view());
    } catch (const kit::FileError& e) {
        failure_ = e;
    }
    pending_.clear();
}

void SessionRecorder::FlushFrames() {
    if (frame_count_ == 0) return;
    std::array<char, kRunLineRoom> room;
    pending_ += RunLine(room);
    frame_count_ = 0;
}

void SessionRecorder::Frame(std::uint64_t advanced_ms, bool drawable) {
    typed_by_key_.reset();
    if (frame_count_ > 0 && (advanced_ms != frame_ms_ || drawable != frame_drawable_)) FlushFrames();
    frame_ms_ = advanced_ms;
    frame_drawable_ = drawable;
    ++frame_count_;
    // The run so far goes over the shorter line it was ("frame 16" becomes "frames 2 16").
    Write();
}

void SessionRecorder::Close() {
    FlushFrames();
    Line("close");
    Write();
}

void SessionRecorder::Finish() {
    FlushFrames();
    Write();
    if (failure_) throw *failure_;
    file_.Close();
}

bool SessionRecorder::Event(kit::WindowEvent& e, const kit::KeyboardState& keyboard_before) {
    const bool carried = Take(e, keyboard_before);
    // Before the game sees it: an event that crashes the game is in the script that replays the crash.
    if (!pending_.empty()) Write();
    return carried;
}

bool SessionRecorder::Take(kit::WindowEvent& e, const kit::KeyboardState& keyboard_before) {
    using Type = kit::WindowEvent::Type;
    using namespace kit::keys;
    const std::optional<std::uint8_t> typed_by_key = typed_by_key_;
    typed_by_key_.reset();
    switch (e.type) {
    case Type::kKeyDown:
    case Type::kKeyUp: {
        const std::string name = kit::KeyName(e.key);
        // A name with a '#' ("#", "Keypad #") would read back as a comment.
        if (name.empty() || name.find('#') != std::string::npos || kit::KeyFromName(name) != e.key) return false;
        const bool down = e.type == Type::kKeyDown;
        e.mods = kit::ModifiersAfter(keyboard_before, e.key, down);
        FlushFrames();
        Line(std::string(!down ? "up " : e.repeat ? "repeat " : "down ") + name);
        if (down && !e.mods.alt && (e.key == kReturn || e.key == kKpEnter || e.key == kEscape || e.key == kBackspace))
            typed_by_key_ = static_cast<std::uint8_t>(e.key == kKpEnter ? kReturn : e.key);
        return true;
    }
    case Type::kTextChar:
        if (typed_by_key && *typed_by_key == e.character) return true;  // the replay types it with its key
        FlushFrames();
        // Printable characters go as text (in UTF-8, as scripts are written); the rest by their code.
        if (e.character >= 32 && e.character != 127 && (e.character < 128 || e.character >= 160)) {
            std::string utf8;
            if (e.character < 128) {
                utf8 = static_cast<char>(e.character);
            } else {
                utf8 += static_cast<char>(0xC0 | (e.character >> 6));
                utf8 += static_cast<char>(0x80 | (e.character & 0x3F));
            }
            Line("type " + utf8);
        } else {
            Line("char " + std::to_string(e.character));
        }
        return true;
    case Type::kMouseMove:
        FlushFrames();
        Line("move " + std::to_string(e.x) + " " + std::to_string(e.y));
        return true;
    case Type::kMouseDown:
    case Type::kMouseUp:
        // The game treats every button alike; the middle one is written, and given, as the left.
        if (e.button == kit::MouseButton::kMiddle) e.button = kit::MouseButton::kLeft;
        FlushFrames();
        Line(std::string(e.type == Type::kMouseDown ? "press " : "release ") +
             (e.button == kit::MouseButton::kRight ? "right" : "left"));
        return true;
    case Type::kFocusGained:
    case Type::kFocusLost:
        FlushFrames();
        Line(e.type == Type::kFocusGained ? "focus in" : "focus out");
        return true;
    case Type::kClose:
        Close();
        return true;
    case Type::kPadDown:
    case Type::kPadUp:
        FlushFrames();
        Line(std::string(e.type == Type::kPadDown ? "pad down " : "pad up ") + std::string(kit::PadButtonName(e.pad)));
        return true;
    }
    return false;
}

}  // namespace app
