#include "input_ui/canvas/oui_canvas.h"

#include "core/display/i_camera_registry.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace OrvikStudios::OrvikUI {

void OUICanvas::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_RenderModeOnEnable", m_RenderModeOnEnable);
}

void OUICanvas::OnCreate() {
    m_Canvas = GetComponent<UICanvas>();
    m_CanvasGroup = GetComponent<CanvasGroup>();
    if (!m_Canvas) {
        Log::Warning("{}: OUICanvas has no UICanvas beside it", Owner().Path());
        return;
    }
    // A canvas that names its own camera (a screen drawn above the game's cameras) is touched through that camera:
    // the game's interface camera frames an upright screen differently, and touches would miss what is drawn.
    if (Camera* named = m_Canvas->EventCamera(); named != nullptr && named != Camera::Main()) {
        return;
    }
    Camera* camera = ICameraRegistry::IsInstanceNull() ? Camera::Main() : ICameraRegistry::Instance().GUICamera();
    m_Canvas->SetEventCamera(camera ? camera : Camera::Main());
}

void OUICanvas::OnEnable() {
    if (m_Canvas) {
        m_Canvas->SetRenderMode(m_RenderModeOnEnable);
        SetDepth(0.0f);
    }
}

bool OUICanvas::IsTouchable() const {
    return !m_CanvasGroup || m_CanvasGroup->BlocksRaycasts();
}

void OUICanvas::SetTouchable(bool isTouchable) {
    if (m_CanvasGroup) {
        m_CanvasGroup->SetBlocksRaycasts(isTouchable);
    }
}

void OUICanvas::SetDepth(float depth) {
    if (!m_Canvas) {
        return;
    }
    Transform& transform = m_Canvas->GetTransform();
    const Vector3 position = transform.LocalPosition();
    transform.SetLocalPosition({position.x, position.y, depth});
}

} // namespace OrvikStudios::OrvikUI
