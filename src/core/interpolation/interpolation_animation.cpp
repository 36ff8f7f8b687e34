/*
 * Moves an object or a camera from its present pose to a target pose over a duration. The two
 * factory methods put the component on a carrier object of its own and only store the settings;
 * nothing moves until `StartAnimation`. The routine `Animate` then captures the start, applies one
 * blend per frame and lands on the target. Both a finished and a stopped animation leave through
 * `End`, which destroys the carrier and may call the completion delegate.
 */
#include "core/interpolation/interpolation_animation.h"

#include "core/interpolation/interpolation_animation_pause_handler.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"

#include <cmath>

namespace {

constexpr float FULL_TURN = 360.0f;
constexpr float HALF_TURN = 180.0f;
constexpr float SMALLEST_CHANGE = 0.00001f;

bool Differs(Vector3 a, Vector3 b) {
    return glm::distance(a, b) >= SMALLEST_CHANGE;
}

} // namespace

InterpolationAnimation& InterpolationAnimation::InterpolateObject(SceneObject& animatedObj, Vector3 newPosition,
                                                                  Vector3 newAngle, Vector3 newScale, float duration,
                                                                  EaseInOutType easeInOutType,
                                                                  InterpolationCompleteDelegate onComplete,
                                                                  bool canPause, bool useUnscaleTime) {
    SceneObject& carrier = SceneObject::Create(animatedObj.Name() + "_interpolation", &animatedObj);
    auto& animation = carrier.AddComponent<InterpolationAnimation>();
    animation.m_AnimatedObj = animatedObj;
    animation.m_Target = {newPosition, newAngle, newScale};
    animation.m_Duration = duration;
    animation.m_EaseInOutType = easeInOutType;
    animation.m_InterpolationCompleteDelegate = std::move(onComplete);
    animation.m_CanPause = canPause;
    animation.m_IsUsingUnscaledTime = useUnscaleTime;
    return animation;
}

InterpolationAnimation& InterpolationAnimation::InterpolateCamera(Camera& animatedCamera, Vector3 newPosition,
                                                                  Vector3 newAngle, float newSize, float duration,
                                                                  EaseInOutType easeInOutType,
                                                                  InterpolationCompleteDelegate onComplete,
                                                                  bool canPause) {
    // The camera's size travels in the slot for the scale, the same number in all three
    // components. Once `m_AnimatedCamera` is set, `CapturePose` and `ApplyPose` read that slot as
    // the orthographic size.
    InterpolationAnimation& animation =
        InterpolateObject(animatedCamera.Owner(), newPosition, newAngle, Vector3(newSize), duration, easeInOutType,
                          std::move(onComplete), canPause);
    animation.m_AnimatedCamera = animatedCamera;
    return animation;
}

float InterpolationAnimation::GetInterpolationRatio(float startValue, float endValue, float currentValue,
                                                    EaseInOutType type) {
    const float span = endValue - startValue;
    // A span of zero or less would spoil the division, so progress is then 1 from the start value
    // on and 0 before it.
    const float progress = span > 0.0f ? Math::Clamp01((currentValue - startValue) / span)
                                       : static_cast<float>(currentValue >= startValue);
    // Each curve maps 0 to 0 and 1 to 1, and `Animate` needs that 1 to end its loop. A progress of
    // 0.25 gives about 0.146 for Quad, 0.0625 for Expo, 0.0156 for Cubique and 0.4375 for
    // QuadEaseOut.
    switch (type) {
    case Quad:
        return Math::Clamp01(0.5f - 0.5f * std::cos(Math::PI * progress));
    case Expo:
        return progress * progress;
    case Cubique:
        return progress * progress * progress;
    case QuadEaseOut:
        return Math::Clamp01(2.0f * progress - progress * progress);
    default:
        return progress;
    }
}

float InterpolationAnimation::GetInterpolationFloat(float oldValue, float newValue, float ratio) {
    return Math::Lerp(oldValue, newValue, ratio);
}

Vector3 InterpolationAnimation::GetInterpolationVector3(Vector3 oldValue, Vector3 newValue, float ratio) {
    return Math::Lerp(oldValue, newValue, ratio);
}

float InterpolationAnimation::GetUniversalAngle(float currentAngle) {
    // Shifts by one turn at most: -90 becomes 270 and 450 becomes 90, but -400 only becomes -40.
    // Exactly 360 stays 360.
    if (currentAngle < 0.0f) {
        return currentAngle + FULL_TURN;
    }
    return currentAngle > FULL_TURN ? currentAngle - FULL_TURN : currentAngle;
}

float InterpolationAnimation::GetUniversalAngle(float currentAngle, float otherAngle) {
    const float angle = GetUniversalAngle(currentAngle);
    if (std::abs(angle - otherAngle) <= HALF_TURN || angle == HALF_TURN) {
        return angle;
    }
    // Moves the angle by a turn so that a plain blend takes the short way. From 350 to 10 the
    // start becomes -10, and from 10 to 350 it becomes 370; both turn by 20 degrees rather than
    // 340.
    return angle > HALF_TURN ? angle - FULL_TURN : angle + FULL_TURN;
}

Vector3 InterpolationAnimation::GetUniversalAngles(Vector3 currentAngle) {
    return {GetUniversalAngle(currentAngle.x), GetUniversalAngle(currentAngle.y), GetUniversalAngle(currentAngle.z)};
}

Vector3 InterpolationAnimation::GetUniversalAngles(Vector3 currentAngle, Vector3 otherAngle) {
    return {GetUniversalAngle(currentAngle.x, otherAngle.x), GetUniversalAngle(currentAngle.y, otherAngle.y),
            GetUniversalAngle(currentAngle.z, otherAngle.z)};
}

void InterpolationAnimation::StartAnimation() {
    // The flag is set before the other conditions are checked, so a call that finds no object or
    // an inactive owner also uses up the only start.
    if (!std::exchange(m_IsStarted, true) && m_AnimatedObj && Owner().IsActiveInHierarchy()) {
        StartRoutine(Animate());
    }
}

void InterpolationAnimation::StopAnimation(bool callCompleteDelegate) {
    if (m_IsStarted && !std::exchange(m_IsStopped, true)) {
        // The target is not applied, so the object stays where the last step left it.
        End(callCompleteDelegate);
    }
}

void InterpolationAnimation::OnCreate() {
    Owner().GetOrAddComponent<InterpolationAnimationPauseHandler>();
}

Routine InterpolationAnimation::Animate() {
    // The start pose is read one frame after the start, so changes made in between still count.
    co_await NextFrame();
    const Pose start = CapturePose();
    // With no duration or nothing to change, the loop is skipped and the animation completes
    // without waiting out its time. `CapturePose` has already shifted the angles, so 270 and a
    // target of -90 count as equal.
    const bool hasWayToGo =
        m_Duration > 0.0f && (Differs(start.position, m_Target.position) || Differs(start.angles, m_Target.angles) ||
                              Differs(start.size, m_Target.size));
    // A camera looks at the pause only after a step.
    if (!m_AnimatedCamera) {
        co_await Until([this] { return !m_IsPaused; });
    }

    float remaining = m_Duration;
    float ratio = 0.0f;
    while (hasWayToGo && ratio < 1.0f) {
        remaining -= m_IsUsingUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
        // The elapsed time is the duration minus what remains: 2 seconds with 1.5 left gives 0.5,
        // a progress of 0.25.
        ratio = GetInterpolationRatio(0.0f, m_Duration, m_Duration - remaining, m_EaseInOutType);
        ApplyBlend(start, ratio);
        co_await NextFrame();
        // Frames spent waiting here take nothing off `remaining`, so a pause delays the end
        // instead of shortening the motion.
        co_await Until([this] { return !m_IsPaused; });
    }
    // Sets the exact target, also when the loop never ran.
    ApplyPose(m_Target);
    End(true);
}

InterpolationAnimation::Pose InterpolationAnimation::CapturePose() const {
    const Transform& transform = m_AnimatedObj->GetTransform();
    const Vector3 angles = m_IsLocal ? transform.LocalEulerAngles() : transform.EulerAngles();
    // The angles are matched to the target here, once, so every later blend starts from the same
    // values. The scale is local even when position and angles are in world space.
    return {m_IsLocal ? transform.LocalPosition() : transform.Position(), GetUniversalAngles(angles, m_Target.angles),
            m_AnimatedCamera ? Vector3(m_AnimatedCamera->OrthographicSize()) : transform.LocalScale()};
}

void InterpolationAnimation::ApplyPose(const Pose& pose) {
    Transform& transform = m_AnimatedObj->GetTransform();
    if (m_IsLocal) {
        transform.SetLocalPosition(pose.position);
        transform.SetLocalEulerAngles(pose.angles);
    } else {
        transform.SetPosition(pose.position);
        transform.SetEulerAngles(pose.angles);
    }
    if (m_AnimatedCamera) {
        m_AnimatedCamera->SetOrthographicSize(pose.size.x);
    } else {
        transform.SetLocalScale(pose.size);
    }
}

void InterpolationAnimation::ApplyBlend(const Pose& start, float ratio) {
    // Angles are blended one axis at a time as plain numbers, which relies on the shift made in
    // `CapturePose`.
    ApplyPose({Math::Lerp(start.position, m_Target.position, ratio), Math::Lerp(start.angles, m_Target.angles, ratio),
               Math::Lerp(start.size, m_Target.size, ratio)});
}

void InterpolationAnimation::End(bool callCompleteDelegate) {
    StopAllRoutines();
    // Destroys the carrier, not the animated object. The members are still read below, so the
    // component has to outlive this call.
    Destroy(&Owner());
    // Taken first: the callback may well stop this very animation.
    const InterpolationCompleteDelegate onComplete = std::exchange(m_InterpolationCompleteDelegate, nullptr);
    // Emptying the reference means that a second `End`, started from the callback, finds no object
    // and does not report completion again.
    SceneObject* animated = std::exchange(m_AnimatedObj, nullptr).Get();
    m_AnimatedCamera = nullptr;
    if (callCompleteDelegate && animated) {
        onComplete(*animated);
    }
}
