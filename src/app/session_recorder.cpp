#include "app/session_recorder.h"

#include <span>

#include "kit/atomic_file.h"
#include "kit/base64.h"
#include "state/configuration_file.h"
#include "state/players_file.h"

namespace app {

SessionRecorder::SessionRecorder(std::uint64_t seed, std::int32_t start_level, bool windowed,
                                 const StartingFiles& files) {
    Line("# A session recorded by brambulon --record; replay it with brambulon --headless --script FILE.");
    Line("seed " + std::to_string(seed));
    if (start_level > 0) Line("level " + std::to_string(start_level));
    if (windowed) Line("windowed");
    Line(std::string("data ") + state::kConfigurationFileName + " " +
         kit::EncodeBase64(std::span<const std::uint8_t>(files.Configuration)));
    Line(std::string("data ") + state::kPlayersFileName +
         (files.Players ? " " + kit::EncodeBase64(std::span<const std::uint8_t>(*files.Players)) : std::string()));
}

void SessionRecorder::Line(const std::string& line) {
    text_ += line;
    text_ += '\n';
}

void SessionRecorder::FlushFrames() {
    if (frame_count_ == 0) return;
    const std::string command = frame_drawable_ ? "frame" : "skip";
    if (frame_count_ == 1) Line(command + " " + std::to_string(frame_ms_));
    else Line(command + "s " + std::to_string(frame_count_) + " " + std::to_string(frame_ms_));
    frame_count_ = 0;
}

void SessionRecorder::Frame(std::uint64_t advanced_ms, bool drawable) {
    typed_by_key_.reset();
    if (frame_count_ > 0 && (advanced_ms != frame_ms_ || drawable != frame_drawable_)) FlushFrames();
    frame_ms_ = advanced_ms;
    frame_drawable_ = drawable;
    ++frame_count_;
}

void SessionRecorder::Close() {
    FlushFrames();
    Line("close");
}

bool SessionRecorder::Event(kit::WindowEvent& e, const kit::KeyboardState& keyboard_before) {
    using Type = kit::WindowEvent::Type;
    using namespace kit::keys;
    const std::optional<std::uint8_t> typed_by_key = typed_by_key_;
    typed_by_key_.reset();
    switch (e.type) {
    case Type::kKeyDown:
    case Type::kKeyUp: {
        const std::string name = kit::KeyName(e.key);
        if (name.empty() || kit::KeyFromName(name) != e.key) return false;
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

std::string SessionRecorder::Text() {
    FlushFrames();
    return text_;
}

void SessionRecorder::Save(const std::string& path) { kit::WriteFileAtomically(path, std::string_view(Text())); }

}  // namespace app
