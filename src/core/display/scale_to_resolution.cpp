/*
 * Compares the screen's shape with the design size on creation, then shifts the object away from
 * its anchored edge and enlarges it. Both steps build on the position and scale the object already
 * has, so they must run only once.
 */
#include "core/display/scale_to_resolution.h"

#include "core/display/i_camera_registry.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"

void ScaleToResolution::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_DefaultSize", m_DefaultSize);
    fields.Add("m_Anchor", m_Anchor);
    fields.Add("m_ScaleType", m_ScaleType);
    fields.Add("m_CameraToUse", m_CameraToUse);
}

void ScaleToResolution::OnCreate() {
    // A camera set in the fields wins over the registry's GUI camera.
    if (!m_CameraToUse) {
        m_CameraToUse = ICameraRegistry::Instance().GUICamera();
    }
    const Vector2 fit = m_DefaultSize / Screen::Size();
    // Only the shape counts. For a design of 1024 by 768, a 2048 by 1536 screen gives 0.5 / 0.5 =
    // 1, while 1920 by 1080 gives 0.711 / 0.533 = 1.33.
    m_ScaleRatio = std::max(fit.x, fit.y) / std::min(fit.x, fit.y);

    Transform& transform = GetTransform();
    const float viewSize = m_CameraToUse ? m_CameraToUse->OrthographicSize() : 1.0f;
    // The shift grows with the enlargement and is zero at a ratio of 1. With a view size of 3 and
    // a ratio of 1.5, LEFT moves the object 1.5 to the right.
    transform.SetLocalPosition(transform.LocalPosition() + AnchorDirection() * viewSize * (m_ScaleRatio - 1.0f));

    const float widthFactor = m_ScaleType == ScaleType::HEIGHT_ONLY ? 1.0f : m_ScaleRatio;
    const float heightFactor = m_ScaleType == ScaleType::WIDTH_ONLY ? 1.0f : m_ScaleRatio;
    transform.SetLocalScale(transform.LocalScale() * Vector3(widthFactor, heightFactor, 1.0f));
}

Vector3 ScaleToResolution::AnchorDirection() const {
    switch (m_Anchor) {
    case AnchorPos::LEFT:
        return {1.0f, 0.0f, 0.0f};
    case AnchorPos::RIGHT:
        return {-1.0f, 0.0f, 0.0f};
    case AnchorPos::BOTTOM:
        return {0.0f, 1.0f, 0.0f};
    case AnchorPos::TOP:
        return {0.0f, -1.0f, 0.0f};
    case AnchorPos::NONE:
        break;
    }
    return {};
}
