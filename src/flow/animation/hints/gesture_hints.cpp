/*
 * Adds three gestures to the wait-and-show cycle of HintAnimation. In the circular and line hints
 * the base UpdateAnimation advances m_AnimTimer and may end the cycle, and the code after it poses
 * the picture from that timer. MultiHintAnimation draws nothing itself, but starts and stops its
 * children in step with its own cycle.
 */
#include "flow/animation/hints/gesture_hints.h"

#include "core/extensions/scene_object_extensions.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"

void CircularHintAnimation::Describe(Fields& fields) {
    HintAnimation::Describe(fields);
    fields.Add("m_HintPlane", m_HintPlane, Required);
    fields.Add("m_NumberOfTurns", m_NumberOfTurns);
    fields.Add("m_FadeTime", m_FadeTime);
    fields.Add("m_EulerAngle", m_EulerAngle);
    fields.Add("m_Clockwise", m_Clockwise);
}

void CircularHintAnimation::Reset() {
    HintAnimation::Reset();
    m_Angle = 0.0f;
}

void CircularHintAnimation::ShowItems() {
    HintAnimation::ShowItems();
    m_HintPlane->SetActive(true);
}

void CircularHintAnimation::UpdateAnimation() {
    constexpr float FULL_TURN = 360.0f;
    HintAnimation::UpdateAnimation();

    // With a duration of 2 and a fade time of 0.5, the alpha is 0.5 at 0.25 s and again at 1.75 s.
    // A fade time of 0 enters neither fading branch, so nothing is divided by it.
    if (m_AnimTimer < m_FadeTime) {
        m_IsFaded = true;
        SceneObjectExtensions::ChangeShaderMainColorAlpha(*m_HintPlane, m_AnimTimer / m_FadeTime);
    } else if (m_AnimTimer > m_AnimationDuration - m_FadeTime) {
        m_IsFaded = true;
        SceneObjectExtensions::ChangeShaderMainColorAlpha(*m_HintPlane,
                                                          (m_AnimationDuration - m_AnimTimer) / m_FadeTime);
    } else if (std::exchange(m_IsFaded, false)) {
        SceneObjectExtensions::ChangeShaderMainColorAlpha(*m_HintPlane, 1.0f);
    }

    // Spreads the turns over the showing: 2 turns in 2 s make 360 degrees per second, or 7.2 for a
    // frame of 0.02 s.
    const float step = m_NumberOfTurns * FULL_TURN / m_AnimationDuration * Time::Delta();
    m_Angle += m_Clockwise ? -step : step;
    m_HintPlane->GetTransform().SetLocalEulerAngles(WithZ(m_EulerAngle, m_Angle));
}

void LineHintAnimation::Describe(Fields& fields) {
    HintAnimation::Describe(fields);
    fields.Add("m_HorizontalLine", m_HorizontalLine);
    fields.Add("m_DiagonalLine", m_DiagonalLine);
    fields.Add("m_Arrow", m_Arrow, Required);
    fields.Add("m_ArrowTail", m_ArrowTail, Required);
    fields.Add("m_EndPosition", m_EndPosition, Required);
}

void LineHintAnimation::ShowItems() {
    HintAnimation::ShowItems();
    m_Arrow->Owner().SetActive(true);
}

void LineHintAnimation::UpdateAnimation() {
    HintAnimation::UpdateAnimation();
    const float progress = m_AnimTimer / m_AnimationDuration;
    // Diagonal wins over horizontal: it gives (1, 1), horizontal alone (1, 0) and neither (0, 1).
    const Vector2 axes(m_DiagonalLine || m_HorizontalLine ? 1 : 0, m_DiagonalLine || !m_HorizontalLine ? 1 : 0);
    // The share still hidden on the axes in use. For a horizontal line at progress 0.25 it is
    // (0.75, 0), so the tail's parent is scaled to (0.25, 1) and the texture offset is 0.75 along
    // x.
    const Vector2 missing = axes * (1.0f - progress);

    const SceneObject& tail = m_ArrowTail->Owner();
    if (tail.Parent() != nullptr) {
        tail.Parent()->GetTransform().SetLocalScale(m_DiagonalLine ? Vector3(1) : Vector3(1.0f - missing, 1));
    }
    auto* renderer = tail.GetComponent<Renderer>();
    if (Material* material = renderer != nullptr ? renderer->OwnMaterial() : nullptr) {
        material->SetTextureScale(Material::MAIN_TEXTURE, 1.0f - missing);
        material->SetTextureOffset(Material::MAIN_TEXTURE, missing);
    }
    // The unused axis is multiplied by 0: a horizontal arrow bound for (4, 3) stands at (1, 0) at
    // progress 0.25.
    m_Arrow->SetLocalPosition(Vector3(Vector2(m_EndPosition->LocalPosition()) * axes * progress, 0));
}

void MultiHintAnimation::Describe(Fields& fields) {
    HintAnimation::Describe(fields);
    fields.Add("m_Animations", m_Animations);
}

HintAnimation* MultiHintAnimation::CurrentChild() const {
    // The index only grows and the remainder wraps it, so three children play as 0, 1, 2, 0.
    return m_Animations.empty() ? nullptr : m_Animations[m_AnimationIndex % m_Animations.size()].Get();
}

void MultiHintAnimation::StartAnimation() {
    if (const HintAnimation* child = CurrentChild()) {
        // Taken anew at each start, since the children may differ in length.
        m_AnimationDuration = child->AnimationDuration();
    }
    HintAnimation::StartAnimation();
}

void MultiHintAnimation::ShowItems() {
    HintAnimation::ShowItems();
    if (HintAnimation* child = CurrentChild()) {
        child->StartAnimation();
    }
}

void MultiHintAnimation::OnAnimationComplete() {
    // Stopped before the index moves on, because CurrentChild then names the next one.
    if (HintAnimation* child = CurrentChild()) {
        child->StopAnimation();
    }
    ++m_AnimationIndex;
    StartAnimation();
}
