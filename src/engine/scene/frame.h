#pragma once

#include "engine/base/event.h"

#include <cstdint>

/// The parts of a frame, in their order.
enum class eFramePhase {
    INPUT,
    /// Work posted from other threads, then the messages.
    MESSAGES,
    /// The scenes asked for: read on, opened and started, with the hooks after.
    LOADS,
    START,
    FIXED_UPDATE,
    UPDATE,
    ROUTINES,
    TWEENS,
    CLIPS,
    LATE_UPDATE,
    PARTICLES,
    LAYOUT,
    /// Sending pictures too, as the drawing asks for them.
    DRAW,
    AUDIO,
    END_OF_FRAME,
    /// The objects destroyed this frame, with their hooks.
    DESTRUCTION,
    /// What the destroyed objects and unloaded scenes held, let go between frames.
    FREEING,
    /// The heap's freed pages, given back now and then.
    HEAP,
};

/// The last phase that a part of the engine can join: the ones after it are the frame's own housekeeping.
inline constexpr eFramePhase LAST_JOINABLE_PHASE = eFramePhase::DESTRUCTION;

/// How a part of the engine joins the frame: `FramePhase(eFramePhase::TWEENS).Add(this, &TweenRunner::Advance)`.
/// FixedUpdate is raised once for each fixed step.
Event<>& FramePhase(eFramePhase phase);

/// The frame's time, in seconds. It stands still within a frame, and goes on during the game's own pause.
namespace Time {

inline constexpr float FIXED_STEP = 0.02f;
/// A longer frame counts as this long, so that nothing leaps after a stall.
inline constexpr float LONGEST_FRAME = 1.0f / 3.0f;

[[nodiscard]] float Delta();
[[nodiscard]] float UnscaledDelta();
/// Since the Application began.
[[nodiscard]] float Now();
[[nodiscard]] float UnscaledNow();
/// As UnscaledNow, but long frames count in full.
[[nodiscard]] double RealNow();
[[nodiscard]] int64_t FrameCount();
[[nodiscard]] float Scale();
void SetScale(float scale);

} // namespace Time
