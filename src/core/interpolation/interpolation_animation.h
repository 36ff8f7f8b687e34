#pragma once

#include "engine/scene/component.h"

class Camera;

/// Moves, turns and scales an object, or moves, turns and zooms a camera, from where it stands to given values. Each
/// lives on a child of what it animates, and destroys that child when it ends.
///
///     m_Slide = InterpolationAnimation::InterpolateObject(panel, position, angles, scale, SLIDE_SECONDS,
///                                                         InterpolationAnimation::Quad, {this, &Panel::OnSlid});
///     m_Slide->StartAnimation();
class InterpolationAnimation : public Component {
public:
    /// `Quad` is a cosine ease in and out; `Expo` is the square of the progress.
    enum class EaseInOutType { Linear, Quad, Expo, Cubique, QuadEaseOut };
    using enum EaseInOutType;
    /// Receives the animated object.
    using InterpolationCompleteDelegate = Callback<SceneObject&>;

    // Neither starts it. Position and angles are local unless `SetIsLocal(false)` is called before the start.
    static InterpolationAnimation& InterpolateObject(SceneObject& animatedObj, Vector3 newPosition, Vector3 newAngle,
                                                     Vector3 newScale, float duration, EaseInOutType easeInOutType,
                                                     InterpolationCompleteDelegate onComplete = {},
                                                     bool canPause = true, bool useUnscaleTime = false);
    static InterpolationAnimation& InterpolateCamera(Camera& animatedCamera, Vector3 newPosition, Vector3 newAngle,
                                                     float newSize, float duration, EaseInOutType easeInOutType,
                                                     InterpolationCompleteDelegate onComplete = {},
                                                     bool canPause = true);

    /// The eased progress of `currentValue` from `startValue` up to `endValue`, from 0 to 1.
    static float GetInterpolationRatio(float startValue, float endValue, float currentValue, EaseInOutType type);
    static float GetInterpolationFloat(float oldValue, float newValue, float ratio);
    static Vector3 GetInterpolationVector3(Vector3 oldValue, Vector3 newValue, float ratio);
    /// Wraps once into 0..360.
    static float GetUniversalAngle(float currentAngle);
    /// The same direction, written so that it lies within half a turn of `otherAngle`.
    static float GetUniversalAngle(float currentAngle, float otherAngle);
    static Vector3 GetUniversalAngles(Vector3 currentAngle);
    static Vector3 GetUniversalAngles(Vector3 currentAngle, Vector3 otherAngle);

    /// The first step comes in the next frame. It never runs when the animated object is inactive now.
    void StartAnimation();
    /// Leaves the object where it is.
    void StopAnimation(bool callCompleteDelegate = false);
    /// A request to pause is ignored unless `CanPause`.
    void Pause(bool paused) { m_IsPaused = paused && (m_CanPause || m_IsPaused); }

    bool IsLocal() const { return m_IsLocal; }
    void SetIsLocal(bool isLocal) { m_IsLocal = isLocal; }
    bool CanPause() const { return m_CanPause; }
    void SetCanPause(bool canPause) { m_CanPause = canPause; }
    bool IsPaused() const { return m_IsPaused; }
    bool IsStarted() const { return m_IsStarted; }
    bool IsStopped() const { return m_IsStopped; }

protected:
    void OnCreate() override;

private:
    struct Pose {
        Vector3 position;
        Vector3 angles;
        /// An object's local scale; for a camera, its size on every axis.
        Vector3 size;
    };

    Routine Animate();
    Pose CapturePose() const;
    void ApplyPose(const Pose& pose);
    void ApplyBlend(const Pose& start, float ratio);
    void End(bool callCompleteDelegate);

    InterpolationCompleteDelegate m_InterpolationCompleteDelegate;
    Pose m_Target;
    float m_Duration = 0.0f;
    EaseInOutType m_EaseInOutType = Linear;
    Ref<SceneObject> m_AnimatedObj;
    Ref<Camera> m_AnimatedCamera;
    bool m_IsLocal = true;
    bool m_IsStarted = false;
    bool m_IsStopped = false;
    bool m_IsPaused = false;
    bool m_CanPause = false;
    bool m_IsUsingUnscaledTime = false;
};
