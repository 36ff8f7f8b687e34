/*
 * Plays touch gestures into the game's input queue and runs the frames they take. A gesture is a
 * Down, then paths played through Trace, then an Up; a path is a function from progress to a
 * pixel, sampled once a frame or, with a hand set, at that hand's uneven gaps. The free functions
 * find the pixel to aim at, through a camera that draws on the screen. A path or an Up without a
 * Down before it throws.
 */
#include "drive/finger.h"

#include "engine/input/input.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"

#include <cmath>
#include <stdexcept>

namespace Drive {
namespace {

// Pressed beside m_Pointer in a pinch, so the finger that pinches must have another pointer.
constexpr PointerId PINCH_PARTNER = 1000;
constexpr float FULL_TURN = 360.0f;

} // namespace

float GameSecondsPerFrame(float frameSeconds) {
    return std::min(frameSeconds, Time::LONGEST_FRAME);
}

// Rounded to the nearest frame: 0.05 s at 1/60 s a frame gives 3. No time at all still gives 1, so
// Trace has a frame count it can divide by.
int FramesIn(float seconds, float frameSeconds) {
    return std::max(1, Math::RoundToInt(seconds / GameSecondsPerFrame(frameSeconds)));
}

int FramesAtUsualRate(float seconds) {
    return static_cast<int>(std::ceil(seconds / FRAME_SECONDS));
}

// A later match replaces an earlier one, so the answer rests on the order of Camera::All().
Camera& CameraOf(const SceneObject& object) {
    Camera* last = nullptr;
    for (Camera* camera : Camera::All()) {
        if (!camera->Target() && camera->CullingMask().Has(object.Layer())) {
            last = camera;
        }
    }
    if (last == nullptr) {
        throw std::runtime_error("no camera shows " + object.Path());
    }
    return *last;
}

Vector2 ScreenPointOf(const SceneObject& object, Vector2 offset) {
    for (const Collider* collider : object.GetComponentsInChildren<Collider>()) {
        if (collider->IsActiveAndEnabled()) {
            // The camera is sought for the collider's owner, which may be a child on another layer
            // than the object.
            return CameraOf(collider->Owner()).WorldToScreen(collider->WorldBounds().center + WithZ(offset, 0.0f));
        }
    }
    return CameraOf(object).WorldToScreen(object.GetTransform().Position() + WithZ(offset, 0.0f));
}

Vector2 ScreenPointOfWorld(Vector2 position) {
    std::vector<Camera*> cameras = Camera::All();
    // The main camera goes first so that it wins; it may be null, and is then passed over below.
    cameras.insert(cameras.begin(), Camera::Main());
    for (const Camera* camera : cameras) {
        if (camera != nullptr && !camera->Target()) {
            return camera->WorldToScreen(WithZ(position, 0.0f));
        }
    }
    throw std::runtime_error("no camera draws on the screen");
}

Finger::Finger(IFrameRunner& frames, PointerId pointer) : m_Frames(frames), m_Pointer(pointer) {}

void Finger::Down(Vector2 point) {
    if (m_IsDown) {
        throw std::runtime_error("the finger is already down");
    }
    m_IsDown = true;
    m_Point = point;
    InputFeed::Fingers().Press(m_Pointer, Reported());
    m_Frames.RunFrame();
}

void Finger::MoveTo(Vector2 point, float seconds) {
    // Copied, since Trace overwrites m_Point at each move and the path must start from a fixed
    // point.
    const Vector2 from = m_Point;
    Trace(m_Hand ? m_Hand->DragSeconds(seconds) : seconds,
          [&](float progress) { return glm::mix(from, point, progress); });
}

void Finger::MoveTo(const std::function<Vector2()>& point, float seconds) {
    const Vector2 from = m_Point;
    Trace(m_Hand ? m_Hand->DragSeconds(seconds) : seconds,
          [&](float progress) { return glm::mix(from, point(), progress); });
}

void Finger::MoveAround(Vector2 center, float turns, float seconds) {
    // Each move turns this first arm anew, so rounding does not build up along the way.
    const Vector2 arm = m_Point - center;
    Trace(seconds, [&](float progress) { return center + Math::Rotated(arm, FULL_TURN * turns * progress); });
}

void Finger::Rest(float seconds) {
    Trace(seconds, [this](float) { return m_Point; });
}

void Finger::Follow(const std::function<Vector2()>& point, float seconds) {
    Trace(seconds, [&](float) { return point(); });
}

void Finger::Up() {
    if (!m_IsDown) {
        throw std::runtime_error("the finger is not down");
    }
    m_IsDown = false;
    InputFeed::Fingers().Release(m_Pointer);
    m_Frames.RunFrame();
}

void Finger::Tap(Vector2 point) {
    if (m_Hand) {
        TapByHand(point);
        return;
    }
    Hold(point, TAP_SECONDS);
}

void Finger::Hold(Vector2 point, float seconds) {
    Down(point);
    Rest(m_Hand ? m_Hand->HoldSeconds(seconds) : seconds);
    Up();
}

void Finger::Drag(Vector2 from, Vector2 to, float seconds) {
    Down(from);
    MoveTo(to, seconds);
    Up();
}

void Finger::Pinch(Vector2 center, float fromSpan, float toSpan, float seconds) {
    const auto reachAt = [&](float progress) { return Vector2(Math::Lerp(fromSpan, toSpan, progress) / 2.0f, 0.0f); };
    Down(center - reachAt(0.0f));
    InputFeed::Fingers().Press(PINCH_PARTNER, center + reachAt(0.0f));
    m_Frames.RunFrame();
    // The partner moves as the path is sampled, so both fingers move before the same frame runs.
    // Spans from 100 to 300 put each finger 100 from the centre halfway.
    Trace(seconds, [&](float progress) {
        InputFeed::Fingers().Move(PINCH_PARTNER, center + reachAt(progress));
        return center - reachAt(progress);
    });
    InputFeed::Fingers().Release(PINCH_PARTNER);
    Up();
}

void Finger::Trace(float seconds, const std::function<Vector2(float)>& pointAt) {
    if (!m_IsDown) {
        throw std::runtime_error("the finger is not down");
    }
    if (m_Hand) {
        TraceByHand(seconds, pointAt);
        return;
    }
    const int frames = FramesIn(seconds);
    // Counts from 1 so that the last move lands on progress 1: for 3 frames, 1/3, 2/3 and 1.
    for (int frame = 1; frame <= frames; ++frame) {
        m_Point = pointAt(static_cast<float>(frame) / static_cast<float>(frames));
        InputFeed::Fingers().Move(m_Pointer, Reported());
        m_Frames.RunFrame();
    }
}

void Finger::TraceByHand(float seconds, const std::function<Vector2(float)>& pointAt) {
    // A real finger's moves come when it has moved, so a frame sees none, one or several of them, and its last one
    // is where it is headed.
    const float frameSeconds = GameSecondsPerFrame(m_Frames.FrameSeconds());
    float played = 0.0f;
    // Capping at seconds puts the last move on the end of the path. With 16 ms frames, 10 ms gaps
    // and 35 ms in all, the first frame gets the move at 10, the second those at 20 and 30, the
    // third the one at 35.
    float nextMove = std::min(m_Hand->NextMoveGap(), seconds);
    bool arrived = false;
    while (!arrived) {
        played += frameSeconds;
        while (!arrived && nextMove <= played) {
            m_Point = pointAt(seconds > 0.0f ? nextMove / seconds : 1.0f);
            InputFeed::Fingers().Move(m_Pointer, Reported());
            arrived = nextMove >= seconds;
            nextMove = std::min(nextMove + m_Hand->NextMoveGap(), seconds);
        }
        m_Frames.RunFrame();
    }
}

void Finger::TapByHand(Vector2 point) {
    if (const float wait = m_Hand->SecondsUntilNextTap(m_Frames.SecondsPlayed()); wait > 0.0f) {
        for (int frame = FramesIn(wait); frame > 0; --frame) {
            m_Frames.RunFrame();
        }
    }
    // Noted after the wait and before Down runs a frame, so the time is that of the press.
    m_Hand->NoteTap(m_Frames.SecondsPlayed());
    Down(point);
    Rest(m_Hand->TapDownSeconds());
    Up();
}

int Finger::FramesIn(float seconds) const {
    return Drive::FramesIn(seconds, m_Frames.FrameSeconds());
}

Vector2 Finger::Reported() {
    // m_Point itself stays free of the wobble, so wobbles do not add up from move to move.
    return m_Hand ? m_Point + m_Hand->Wobble() : m_Point;
}

} // namespace Drive
