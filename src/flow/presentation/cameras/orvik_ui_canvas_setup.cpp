/*
 * Points the canvas beside it at the interface or the main camera each time the component is
 * enabled, so the camera is looked up afresh on every enable. Without a canvas it logs a warning
 * and changes nothing.
 */
#include "flow/presentation/cameras/orvik_ui_canvas_setup.h"

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_canvas.h"
#include "flow/presentation/cameras/camera_manager.h"

namespace OrvikWorld {

void OrvikUICanvasSetup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_CameraToAttachTo", m_CameraToAttachTo);
}

void OrvikUICanvasSetup::OnEnable() {
    auto* canvas = GetComponent<UICanvas>();
    if (!canvas) {
        Log::Warning("{}: OrvikUICanvasSetup has no UICanvas beside it", Owner().Path());
        return;
    }
    const CameraManager& cameras = CameraManager::Instance();
    canvas->SetRenderMode(UICanvas::eRenderMode::ScreenSpaceCamera);
    // Every value other than GUI ends at the main camera.
    canvas->SetEventCamera(m_CameraToAttachTo == eCameraTypes::GUI ? cameras.GUICamera() : cameras.MainCamera());
}

} // namespace OrvikWorld
