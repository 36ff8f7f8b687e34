#pragma once

#include <array>
#include <chrono>
#include <string_view>

/// Where the game's thread spends its time: first the frame's own steps, in their order, which together make the
/// whole frame; then work that any step may do, counted again within the step that did it.
enum class eFrameSpent {
    /// Input, work posted from other threads, and messages.
    INPUT,
    /// The scenes asked for: read on, opened and started, with the hooks after.
    SCENE_LOADS,
    STARTS,
    FIXED_UPDATES,
    UPDATES,
    ROUTINES,
    TWEENS,
    CLIPS,
    LATE_UPDATES,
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

    /// Reading a scene's file into objects.
    SCENE_READING,
    /// Placing a read scene's objects, and closing the scenes it replaces.
    SCENE_OPENING,
    /// Destroying a closed scene's objects.
    SCENE_CLOSING,
    /// The starts of the objects of a scene just opened.
    SCENE_STARTS,
    /// Letting go of the assets no scene uses any more, as one screen gives way to another.
    ASSETS_UNLOADED,
    /// Giving the freed memory back to the system as one screen gives way to another.
    MEMORY_GIVEN_BACK,
    /// Pictures decoded on the game's thread itself: pixels read by the game, or a picture sent finer than it was
    /// decoded in the background.
    PICTURE_DECODING,
};

namespace FrameTimes {

inline constexpr size_t KINDS = static_cast<size_t>(eFrameSpent::PICTURE_DECODING) + 1;
/// The steps of a frame are the kinds before this one.
inline constexpr eFrameSpent FIRST_WITHIN = eFrameSpent::SCENE_READING;

using Totals = std::array<std::chrono::nanoseconds, KINDS>;

/// What the running Application has spent on each, since it began: what one frame spent is the difference across it.
/// All zero where none runs.
[[nodiscard]] Totals SoFar();
/// Counted on the main thread alone: work that other threads do waits for no frame.
void Add(eFrameSpent kind, std::chrono::nanoseconds spent);
/// As it is written in figures: "scene_loads".
[[nodiscard]] std::string_view Name(eFrameSpent kind);

/// Adds the time from its making to its end to KIND.
class Counted {
public:
    explicit Counted(eFrameSpent kind) : m_Kind(kind) {}
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    ~Counted() { Add(m_Kind, std::chrono::steady_clock::now() - m_Start); }

private:
    eFrameSpent m_Kind;
    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
};

} // namespace FrameTimes
