#pragma once

#include "engine/scene/frame.h"

#include <array>
#include <chrono>
#include <string_view>

/// Work that any of the frame's steps may do, counted again within the step that did it.
enum class eFrameSpent {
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
    /// Headless, waiting for work done on another thread that the frames take at a frame fixed when it began: a file
    /// being written, a film being opened, an answer from the network. The game takes such work whenever it is done
    /// and never waits for it; the pictures' decoding waited for in the same way is told apart, in the sending.
    DUE_WORK_WAITED,
};

/// Where the game's thread spends its time: first the frame's own steps, its phases in their order, which together
/// make the whole frame; then the work within them.
namespace FrameTimes {

/// The steps are the kinds before this one, each at its phase's number.
inline constexpr size_t FIRST_WITHIN = static_cast<size_t>(eFramePhase::HEAP) + 1;
inline constexpr size_t KINDS = FIRST_WITHIN + static_cast<size_t>(eFrameSpent::DUE_WORK_WAITED) + 1;

using Totals = std::array<std::chrono::nanoseconds, KINDS>;

[[nodiscard]] constexpr size_t Kind(eFramePhase step) {
    return static_cast<size_t>(step);
}
[[nodiscard]] constexpr size_t Kind(eFrameSpent work) {
    return FIRST_WITHIN + static_cast<size_t>(work);
}

/// What the running Application has spent on each, since it began: what one frame spent is the difference across it.
/// All zero where none runs.
[[nodiscard]] Totals SoFar();
/// Counted on the main thread alone: work that other threads do waits for no frame.
void Add(eFramePhase step, std::chrono::nanoseconds spent);
void Add(eFrameSpent work, std::chrono::nanoseconds spent);
/// As it is written in figures: "scene_loads", "scene_opening".
[[nodiscard]] std::string_view Name(size_t kind);

/// Adds the time from its making to its end to WORK.
class Counted {
public:
    explicit Counted(eFrameSpent work) : m_Work(work) {}
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    ~Counted() { Add(m_Work, std::chrono::steady_clock::now() - m_Start); }

private:
    eFrameSpent m_Work;
    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
};

} // namespace FrameTimes
