/*
 * Fades a shadow in or out and places it again each frame that is not paused. At rest it sits at
 * its stored local offset, and during a drag FollowDrag holds it to a ground line.
 */
#include "flow/presentation/effects/shadow.h"

#include "core/pause/pause_manager.h"
#include "engine/math/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/presentation/effects/renderer_color.h"

void Shadow::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_TouchableObject", m_TouchableObject);
    fields.Add("m_ShadowOffSet", m_ShadowOffSet);
}

void Shadow::OnCreate() {
    InitialPosition = GetTransform().Position();
    InitialRotation = GetTransform().Rotation();
    // A zero offset counts as not set, and the place the shadow has in its parent is taken
    // instead.
    if (m_ShadowOffSet == Vector3(0)) {
        m_ShadowOffSet = GetTransform().LocalPosition();
    }
}

void Shadow::OnUpdate() {
    if (PauseManager::IsPaused()) {
        return;
    }
    Fade();
    if (IsDragged) {
        FollowDrag();
    } else {
        // Armed again on a frame without drag or movement, so a drag that begins while the item
        // still moves keeps the earlier ground line.
        m_FirstTimeDragOrMove = m_FirstTimeDragOrMove || !IsMoving;
        GetTransform().SetLocalPosition(m_ShadowOffSet);
    }
    GetTransform().SetRotation(InitialRotation);
}

void Shadow::Fade() const {
    auto* renderer = GetComponent<Renderer>();
    const float alpha = RendererColor::Alpha(renderer);
    if (const float target = ExpandShadow ? 1.0f : 0.0f; alpha != target) {
        // At 4 a second, a full fade from 0 to 1 takes a quarter of a second.
        RendererColor::SetAlpha(renderer, Math::MoveTowards(alpha, target, SHADOW_EXPANSION_SPEED * Time::Delta()));
    }
}

void Shadow::FollowDrag() {
    Transform& transform = GetTransform();
    if (std::exchange(m_FirstTimeDragOrMove, false)) {
        InitialPosition = transform.Position();
    }
    transform.SetLocalPosition(WithX(m_ShadowOffSet, transform.LocalPosition().x));
    // Comes after the local placement, whose height it overrides. Once the item is at or below the
    // ground line, the shadow goes down with it.
    if (!m_TouchableObject || m_TouchableObject->Position().y > InitialPosition.y) {
        transform.SetPosition(WithY(transform.Position(), InitialPosition.y));
    }
}
