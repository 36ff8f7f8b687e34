#pragma once

// These carry the global pause over to what the engine drives by itself. Each subscribes once, at launch.

/// Freezes the clips that are playing, and lets just those go on afterwards.
namespace AnimationPauseHandler {
void Subscribe();
}

/// Holds every tween, and plays every tween afterwards.
namespace TweenPauseHandler {
void Subscribe();
}
