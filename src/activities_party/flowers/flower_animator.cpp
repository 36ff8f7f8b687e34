/*
 * Animates a sprite's height and shifts it vertically to match. PlayGrowAnimation runs a tween
 * that feeds SetScaleY from 0 to 1, and OnGrown passes the end on to the caller. OnCreate must
 * have run first, as it records the position that the shifts start from.
 */
#include "activities_party/flowers/flower_animator.h"

#include "engine/animation/tween.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "flow/presentation/sprites/orvik_sprite.h"

void FlowerAnimator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Sprite", m_Sprite, Required);
}

void FlowerAnimator::OnCreate() {
    Component::OnCreate();
    m_InitialPosition = m_Sprite->GetTransform().LocalPosition();
    m_SpriteRenderer = m_Sprite->Owner().GetComponent<Renderer>();
}

void FlowerAnimator::SetScaleY(float scaleY) {
    Transform& sprite = m_Sprite->GetTransform();
    Vector3 scale = sprite.LocalScale();
    scale.y = scaleY;
    sprite.SetLocalScale(scale);
    // The stem stays in the ground: the sprite moves down by what it lost of its half height.
    const float halfHeight = m_SpriteRenderer ? m_SpriteRenderer->WorldBounds().Extents().y : 0.0f;
    // Computed from the recorded position each time, so shifts never pile up; at scaleY 1 the two
    // half-height terms cancel and the sprite is exactly back there.
    sprite.SetLocalPosition(
        {m_InitialPosition.x, m_InitialPosition.y - halfHeight + halfHeight * scaleY, m_InitialPosition.z});
}

void FlowerAnimator::PlayGrowAnimation(const Callback<>& onComplete, Referable* onCompleteTarget) {
    m_OnGrown = onComplete;
    Referable& target = onCompleteTarget != nullptr ? *onCompleteTarget : static_cast<Referable&>(Owner());
    Tween::Value(target, INITIAL_SCALE, FINAL_SCALE, SCALE_TIME, {this, &FlowerAnimator::SetScaleY})
        .Eased(eEase::OutElastic)
        .OnComplete({this, &FlowerAnimator::OnGrown});
}

void FlowerAnimator::OnGrown() {
    // Copied and cleared before the call, so the callback may start another growth without its own
    // callback being wiped afterwards.
    Callback<> grown = m_OnGrown;
    m_OnGrown = {};
    grown();
}
