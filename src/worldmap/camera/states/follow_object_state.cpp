/*
 * Moves the context's look-at point to the target, at once or by a share of the gap in each frame.
 */
#include "worldmap/camera/states/follow_object_state.h"

#include "engine/math/math.h"
#include "engine/scene/frame.h"

namespace {

constexpr float APPROACH_RATE = 3.0f;

} // namespace

void FollowObjectState::UpdateState() {
    if (!m_Target) {
        return;
    }
    Vector3& lookAt = m_CameraContext->m_WorldLookAtPosition;
    const Vector3 target = m_Target->GetTransform().Position();
    if (!m_Smooth) {
        lookAt = target;
        return;
    }
    const Vector3 gap = lookAt - target;
    // At equal depth, a gap of 100 shrinks by 5 in a frame of 1/60 s.
    lookAt -= Math::Normalized(gap) * glm::length(Vector2(gap)) * APPROACH_RATE * Time::Delta();
}
