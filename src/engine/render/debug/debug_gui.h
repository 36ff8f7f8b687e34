#pragma once

#include "engine/base/event.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

#include <string>

/// An immediate-mode interface over everything else, for developers. It costs nothing while nobody listens to `Pass`.
/// Its rectangles are in pixels from the screen's top left.
namespace DebugGui {

/// Raised once a frame; the controls below may be called only from its handlers.
Event<>& Pass();

// These flow downward in the current window; outside one, from the screen's top left.
void Label(const std::string& text);
bool Button(const std::string& label);
void Toggle(const std::string& label, bool& isOn);

void Label(const Rect& area, const std::string& text);
bool Button(const Rect& area, const std::string& label);
/// Centred along the bottom of the area.
void Caption(const Rect& area, const std::string& text, const Color& color, float fontPixels);

/// A window that can be dragged, which changes `area`.
void BeginWindow(const std::string& title, Rect& area);
void EndWindow();

/// In screen pixels, from the bottom left.
void SetPointer(Vector2 position, bool isDown);
void RunPass();
/// Draws what the latest pass made.
void Paint();

} // namespace DebugGui
