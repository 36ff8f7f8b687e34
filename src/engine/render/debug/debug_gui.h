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

// Control ids, 0 for none. A control's id comes from its label in its window; a control that holds the pointer or the
// keys keeps them only while it is drawn in each pass.
/// The control that holds the pointer.
unsigned HotControl();
void SetHotControl(unsigned id);
/// The control that has the keys.
unsigned KeyboardControl();
/// Outside a pass, and before the first one, the keys can only be taken away.
void SetKeyboardControl(unsigned id);
/// A new id that no label gives, for a control that has none.
unsigned NewPermanentControlId();

/// In screen pixels, from the bottom left.
void SetPointer(Vector2 position, bool isDown);
void RunPass();
/// Draws what the latest pass made.
void Paint();

} // namespace DebugGui
