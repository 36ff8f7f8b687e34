/*
 * Finds the camera for a canvas, and works out how the groups around an object affect its alpha,
 * interaction and raycasts. The group queries walk the hierarchy on every call and cache nothing,
 * so a changed group counts from the next query on.
 */
#include "engine/ui/ui_canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/fields.h"

void UICanvas::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("renderMode", m_RenderMode);
    fields.Add("worldCamera", m_WorldCamera);
}

Camera* UICanvas::EventCamera() const {
    return m_WorldCamera ? m_WorldCamera.Get() : Camera::Main();
}

void UICanvas::SetEventCamera(Camera* camera) {
    m_WorldCamera = camera;
}

void CanvasGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("alpha", m_Alpha);
    fields.Add("interactable", m_Interactable);
    fields.Add("blocksRaycasts", m_BlocksRaycasts);
}

float CanvasGroup::AlphaAt(const SceneObject& object) {
    float alpha = 1.0f;
    for (const CanvasGroup* group : object.GetComponentsInParent<CanvasGroup>(true)) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25, and no group gives 1.
        alpha *= group->m_Alpha;
    }
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const CanvasGroup* group : object.GetComponentsInParent<CanvasGroup>(true)) {
        // One refusing group is enough; an inner group can't allow again what an outer one
        // forbids.
        if (!group->m_Interactable) {
            return false;
        }
    }
    return true;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    for (const CanvasGroup* group : object.GetComponentsInParent<CanvasGroup>(true)) {
        if (!group->m_BlocksRaycasts) {
            return false;
        }
    }
    return true;
}
