/*
 * Shifts a layer from its starting place by a share of the camera's position, so the offset
 * depends on where the camera is and not on its route there.
 */
#include "worldmap/scenery/parallax_fx.h"

#include "engine/scene/fields.h"
#include "worldmap/camera/camera_manager.h"

void ParallaxFX::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_MaximumDeltaX", m_MaximumDeltaX);
    fields.Add("m_MaximumDeltaY", m_MaximumDeltaY);
    fields.Add("m_MaximumCameraDeltaX", m_MaximumCameraDeltaX);
    fields.Add("m_MaximumCameraDeltaY", m_MaximumCameraDeltaY);
}

void ParallaxFX::OnCreate() {
    m_InitialPosition = GetTransform().Position();
}

void ParallaxFX::OnUpdate() {
    const Vector2 camera = WorldMap::Camera::CameraManager::Instance()->Camera().GetTransform().Position();
    // By default 500 / 2063.83 moves the layer about 0.24 across per unit of camera. The camera
    // deltas divide, so neither may be 0.
    const Vector2 share(m_MaximumDeltaX / m_MaximumCameraDeltaX, m_MaximumDeltaY / m_MaximumCameraDeltaY);
    GetTransform().SetPosition(WithZ(Vector2(m_InitialPosition) + camera * share, GetTransform().Position().z));
}
