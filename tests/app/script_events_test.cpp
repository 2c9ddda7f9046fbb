// Mouse buttons written into a script and read back: the level editor tells the three apart (the middle one
// picks), so a recorded session must replay each as itself.
#include "app/script_events.h"

#include <gtest/gtest.h>

namespace {

using Type = kit::WindowEvent::Type;

TEST(ScriptEvents, EveryMouseButtonReadsBackAsWritten) {
    const struct {
        kit::MouseButton button;
        const char* name;
    } buttons[] = {{kit::MouseButton::kLeft, "left"}, {kit::MouseButton::kRight, "right"},
                   {kit::MouseButton::kMiddle, "middle"}};
    for (const auto& b : buttons) {
        for (const Type type : {Type::kMouseDown, Type::kMouseUp}) {
            kit::WindowEvent e;
            e.type = type;
            e.button = b.button;
            std::optional<std::uint8_t> typed;
            std::string text;
            ASSERT_EQ(app::ScriptLineOf(e, typed, text), app::EventScript::kLine);
            EXPECT_EQ(text, std::string(type == Type::kMouseDown ? "press " : "release ") + b.name);
            const std::vector<app::Line> lines = app::ParseScript(text + "\n");
            ASSERT_EQ(lines.size(), 1u);
            std::vector<kit::WindowEvent> events;
            std::string error;
            ASSERT_EQ(app::EventsOfLine(lines[0], kit::KeyboardState{}, 30, 40, events, error),
                      app::EventLineKind::kEvents)
                << error;
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].type, type);
            EXPECT_EQ(events[0].button, b.button) << text;
            EXPECT_EQ(events[0].x, 30);
            EXPECT_EQ(events[0].y, 40);
        }
    }
}

}  // namespace
