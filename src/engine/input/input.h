#pragma once

#include "engine/input/touch_queue.h"

class Referable;

enum class eKey { Back, Left, Right, Up, Down, Submit };

/// What the player is doing. It stands still within a frame.
namespace Input {

/// The left mouse button is a finger too.
[[nodiscard]] const std::vector<Touch>& Touches();
[[nodiscard]] bool IsMultiTouchEnabled();
void SetMultiTouchEnabled(bool isEnabled);

/// In this frame.
[[nodiscard]] bool WasPressed(eKey key);
[[nodiscard]] bool WasReleased(eKey key);
[[nodiscard]] bool IsHeld(eKey key);

/// In multiples of gravity; zero on a machine that cannot tell.
[[nodiscard]] Vector3 Acceleration();
/// Whether the machine has told its tilt at all: a desktop never does, so a hint to tilt it would be wrong there.
[[nodiscard]] bool CanTilt();

} // namespace Input

/// Lets something modal take all input away from the game, for as long as it lives.
namespace InputCapture {

/// The game sees its touches in progress cancelled, and then none.
void Begin(const Referable& captor);
[[nodiscard]] const std::vector<Touch>& Touches();
[[nodiscard]] bool WasPressed(eKey key);

} // namespace InputCapture

/// The way in for the window's events and for whatever stands in for them. They show in Input from the next frame on.
namespace InputFeed {

TouchQueue& Fingers();
void PressKey(eKey key);
void ReleaseKey(eKey key);
void TurnWheel(float notches, Vector2 cursor);
void SetAcceleration(Vector3 acceleration);

} // namespace InputFeed
