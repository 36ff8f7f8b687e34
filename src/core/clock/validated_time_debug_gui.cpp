/*
 * Draws the clock's text as a caption in the debug pass while the component is enabled. Text and
 * colour are asked for anew at each draw, so lost trust shows without an event.
 */
#include "core/clock/validated_time_debug_gui.h"

#include "core/clock/validated_time.h"
#include "engine/render/debug/debug_gui.h"
#include "engine/render/screen.h"

#include <cmath>

namespace {

// Scales the caption with the screen: a height of 1080 gives 21.6, rounded to 22.
constexpr float LINES_PER_SCREEN = 50.0f;
constexpr Color TRUSTED_COLOR{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color UNTRUSTED_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

} // namespace

void ValidatedTimeDebugGUI::OnEnable() {
    DebugGui::Pass().Add(this, &ValidatedTimeDebugGUI::Draw);
}

void ValidatedTimeDebugGUI::OnDisable() {
    DebugGui::Pass().Remove(this, &ValidatedTimeDebugGUI::Draw);
}

void ValidatedTimeDebugGUI::Draw() {
    const Vector2 screen = Screen::Size();
    DebugGui::Caption({0.0f, 0.0f, screen.x, screen.y}, ValidatedTime::Instance().ToString(),
                      ValidatedTime::IsTrusted() ? TRUSTED_COLOR : UNTRUSTED_COLOR,
                      std::round(screen.y / LINES_PER_SCREEN));
}
