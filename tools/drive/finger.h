#pragma once

#include "drive/child_hand.h"
#include "engine/input/touch_queue.h"

#include <functional>
#include <memory>

class Camera;
class SceneObject;

namespace Drive {

inline constexpr float FRAME_SECONDS = 1.0f / 60.0f;

/// What the game's clock counts for each frame of that length: a frame longer than the game lets one be counts as
/// that long.
float GameSecondsPerFrame(float frameSeconds);
/// At least one: the frames of that length in which the game's clock goes on by so many seconds.
int FramesIn(float seconds, float frameSeconds);
/// The frames that the seconds take at the usual rate of FRAME_SECONDS.
int FramesAtUsualRate(float seconds);

/// The camera that draws the object on the screen last. Throws when none does.
Camera& CameraOf(const SceneObject& object);
/// The pixel of its first live collider's centre, else of its position. The offset is in world units.
Vector2 ScreenPointOf(const SceneObject& object, Vector2 offset = {});
/// As the main camera sees it, or else the first that draws on the screen.
Vector2 ScreenPointOfWorld(Vector2 position);

/// What runs the frames that a finger's gestures take.
class IFrameRunner {
public:
    virtual void RunFrame() = 0;
    /// The length of each frame it runs: FRAME_SECONDS unless a slow machine is played.
    [[nodiscard]] virtual float FrameSeconds() const = 0;
    /// On the game's clock, which a child's hand times its taps by.
    [[nodiscard]] virtual float SecondsPlayed() const = 0;

protected:
    ~IFrameRunner() = default;
};

/// A finger that goes through the same queue as a real one, running the frames that each gesture takes. Points are
/// screen pixels.
class Finger {
public:
    static constexpr float TAP_SECONDS = 0.05f;
    static constexpr float DRAG_SECONDS = 0.5f;

    /// Fingers that are down together need different pointers. The frames outlive the finger.
    explicit Finger(IFrameRunner& frames, PointerId pointer = 0);

    [[nodiscard]] bool IsDown() const { return m_IsDown; }
    /// Where it aims, or last aimed.
    [[nodiscard]] Vector2 Point() const { return m_Point; }
    /// With a child's hand, the finger moves and taps as that hand does; without one, exactly, once a frame.
    void SetHand(std::shared_ptr<ChildHand> hand) { m_Hand = std::move(hand); }

    void Down(Vector2 point);
    void MoveTo(Vector2 point, float seconds = DRAG_SECONDS);
    /// To a point that may move on the screen on the way, as something on a scrolling map does: sought at each move.
    void MoveTo(const std::function<Vector2()>& point, float seconds = DRAG_SECONDS);
    /// From where it is; positive turns go counter-clockwise.
    void MoveAround(Vector2 center, float turns, float seconds);
    void Rest(float seconds);
    /// Stays on a point that moves on the screen, as on something the map carries along.
    void Follow(const std::function<Vector2()>& point, float seconds);
    void Up();

    void Tap(Vector2 point);
    void Hold(Vector2 point, float seconds);
    /// It lifts while still moving, so a quick drag is a flick.
    void Drag(Vector2 from, Vector2 to, float seconds = DRAG_SECONDS);
    /// With a second finger, level with it. The spans are the distances between the two.
    void Pinch(Vector2 center, float fromSpan, float toSpan, float seconds = DRAG_SECONDS);

private:
    void Trace(float seconds, const std::function<Vector2(float progress)>& pointAt);
    void TraceByHand(float seconds, const std::function<Vector2(float progress)>& pointAt);
    void TapByHand(Vector2 point);
    /// Where it is reported: where it aims, give or take the hand's wobble.
    [[nodiscard]] Vector2 Reported();

    /// At least one: the frames in which the game's clock goes on by that much.
    [[nodiscard]] int FramesIn(float seconds) const;

    IFrameRunner& m_Frames;
    PointerId m_Pointer;
    /// Where it aims.
    Vector2 m_Point;
    bool m_IsDown = false;
    std::shared_ptr<ChildHand> m_Hand;
};

} // namespace Drive
