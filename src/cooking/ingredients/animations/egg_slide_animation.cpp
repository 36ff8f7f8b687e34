/*
 * Moves, turns, rescales and fades an egg from one shared eased ratio, m_Ratio, which runs on the
 * time spent sliding. The caller sets it up in order: SetTargetPosition first, then
 * SetSlidingTime, which measures the way to that target, and last SetIsSliding(true). From then on
 * OnUpdate advances the slide each frame until OnSlideTargetReached clears m_IsSliding.
 */
#include "cooking/ingredients/animations/egg_slide_animation.h"

#include "core/interpolation/interpolation_animation.h"
#include "engine/platform/random.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"

#include <cmath>

void EggSlideAnimation::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_SlideSpeed", m_SlideSpeed);
    fields.Add("m_White", m_White);
    fields.Add("m_TargetLocalScale", m_TargetLocalScale);
}

void EggSlideAnimation::OnStart() {
    m_InitialRotation = GetTransform().EulerAngles();
}

void EggSlideAnimation::SetTargetPosition(Vector3 start, float dropOffset) {
    m_DropOffset = dropOffset;
    // With RANDOM_RADIUS at 100, x lands up to 100 to either side and y between 10 and 100 below
    // the start, so the egg slides downwards by at least 10.
    m_SlideTarget = {start.x + Random::Range(-RANDOM_RADIUS, RANDOM_RADIUS),
                     start.y + Random::Range(-RANDOM_RADIUS, -0.1f * RANDOM_RADIUS), start.z};
    const Vector3 angles = GetTransform().EulerAngles();
    const float turn = InterpolationAnimation::GetUniversalAngle(angles.z);
    m_RotationTarget = {angles.x, angles.y, Random::Range(turn + MAX_ROTATION, turn + 2.0f * MAX_ROTATION)};
}

void EggSlideAnimation::SetSlidingTime(Vector3 start) {
    m_StartPosition = start;
    // The drop offset is left out because UpdateSliding adds it to both ends, which leaves the
    // distance unchanged. 50 units at speed 100 take 0.5 s; a speed of zero or less gives a time
    // of 0.
    m_SlideTime = m_SlideSpeed > 0.0f ? glm::distance(m_SlideTarget, start) / m_SlideSpeed : 0.0f;
}

void EggSlideAnimation::SetInitialLocalScale(Vector3 scale) {
    m_InitialLocalScale = scale;
    m_InitialLocalScaleSet = true;
}

void EggSlideAnimation::OnUpdate() {
    // The slide ends on its own, in a second or so; it does not wait for a pause to end.
    if (m_IsSliding) {
        UpdateSliding();
        // Runs after UpdateSliding because it reads the m_Ratio computed there; on the last frame
        // it still runs, though m_IsSliding has just been cleared.
        UpdateScaling();
    }
}

void EggSlideAnimation::UpdateSliding() {
    m_CurrentSlidingTime += Time::Delta();
    m_Ratio = InterpolationAnimation::GetInterpolationRatio(0.0f, m_SlideTime, m_CurrentSlidingTime,
                                                            InterpolationAnimation::QuadEaseOut);
    Transform& transform = GetTransform();
    const Vector3 target{m_SlideTarget.x, m_SlideTarget.y + m_DropOffset, transform.Position().z};
    transform.SetPosition({std::lerp(m_StartPosition.x, m_SlideTarget.x, m_Ratio),
                           std::lerp(m_StartPosition.y + m_DropOffset, m_SlideTarget.y + m_DropOffset, m_Ratio),
                           transform.Position().z});
    transform.SetEulerAngles(
        {m_RotationTarget.x, m_RotationTarget.y, std::lerp(m_InitialRotation.z, m_RotationTarget.z, m_Ratio)});
    if (Material* white = m_White ? m_White->OwnMaterial() : nullptr) {
        Color color = white->MainColor();
        color.a = std::lerp(1.0f, MIN_ASSET_ALPHA, m_Ratio);
        white->SetMainColor(color);
    }
    if (m_CurrentSlidingTime >= m_SlideTime && glm::distance(transform.Position(), target) <= 1.0f) {
        OnSlideTargetReached();
    }
}

void EggSlideAnimation::UpdateScaling() {
    if (m_InitialLocalScaleSet) {
        GetTransform().SetLocalScale(glm::mix(m_InitialLocalScale, m_TargetLocalScale, m_Ratio));
    }
}

void EggSlideAnimation::OnSlideTargetReached() {
    m_IsSliding = false;
}
