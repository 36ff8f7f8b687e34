/*
 * Sets the drag threshold from a physical length when the event system starts, so that the pixel
 * count follows the screen's density and the camera's view size, and passes selections on to the
 * current event system.
 */
#include "input_ui/canvas/oui_event_system.h"

#include "engine/platform/device_facts.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "input_ui/canvas/oui_canvas.h"

namespace OrvikStudios::OrvikUI {

void OUIEventSystem::SetSelectedObject(SceneObject* object) {
    if (EventSystem* current = EventSystem::Current()) {
        current->SetSelectedGameObject(object);
    }
}

int OUIEventSystem::InchesToPixels(float orthographicSize, float inches) {
    // A desktop may report no density at all, and a threshold of 0 would make every tap a drag.
    const float dpi = DeviceFacts::Current().dpi > 0.0f ? DeviceFacts::Current().dpi : UNKNOWN_DPI;
    const float screenInches = static_cast<float>(Screen::Height()) / dpi;
    if (screenInches <= 0.0f) {
        return 0;
    }
    // Scales the view size by the share of the screen's height that the length covers, and drops
    // the fraction: 1920 pixels at 480 dpi are 4 inches, so half an inch at a size of 960 gives
    // 960 * 0.5 / 4 = 120.
    return static_cast<int>(orthographicSize * inches / screenInches);
}

void OUIEventSystem::Describe(Fields& fields) {
    EventSystem::Describe(fields);
    fields.Add("m_Canvas", m_Canvas);
    fields.Add("m_ThresholdInches", m_ThresholdInches);
}

void OUIEventSystem::OnStart() {
    SetPhysicalDragThreshold(m_Canvas.Get(), m_ThresholdInches);
}

void OUIEventSystem::SetPhysicalDragThreshold(const OUICanvas* canvas, float thresholdInches) {
    const UICanvas* toolkitCanvas = canvas ? canvas->GetCanvas() : nullptr;
    const Camera* camera = toolkitCanvas ? toolkitCanvas->EventCamera() : nullptr;
    // Without a camera there is no view size to scale, so the threshold already set stays.
    if (!camera) {
        return;
    }
    SetPixelDragThreshold(InchesToPixels(camera->OrthographicSize(), thresholdInches));
}

} // namespace OrvikStudios::OrvikUI
