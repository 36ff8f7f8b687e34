/*
 * Keeps one controller per app and, below it, at most one request panel copied from a template.
 * Instance and GetRequestPanel create what is missing, while IsInstanceNull and UnloadRequestPanel
 * only work with what is there.
 */
#include "goals/requests/request_ui_controller.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/scene/fields.h"
#include "goals/requests/request_panel.h"

RequestUIController& RequestUIController::Instance() {
    Ref<RequestUIController>& instance = PerApp<Ref<RequestUIController>>::Get();
    if (!instance) {
        instance = SceneObject::Create(OBJECT_NAME).AddComponent<RequestUIController>();
    }
    return *instance;
}

bool RequestUIController::IsInstanceNull() {
    return !PerApp<Ref<RequestUIController>>::Get();
}

void RequestUIController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_RequestPanel", m_RequestPanel);
}

RequestPanel* RequestUIController::GetRequestPanel() {
    if (m_RequestPanel) {
        return m_RequestPanel.Get();
    }
    const SceneObject* original = Assets::LoadTemplate(REQUEST_PANEL_PATH);
    if (original == nullptr) {
        Log::Error("{}: there is no template {}", Owner().Path(), REQUEST_PANEL_PATH);
        return nullptr;
    }
    SceneObject& copy = Instantiate(*original, &Owner());
    m_RequestPanel = copy.GetComponent<RequestPanel>();
    // A copy without the component is destroyed again, so failed calls do not pile up objects
    // under the owner. The next call tries afresh.
    if (!m_RequestPanel) {
        Log::Error("The template \"{}\" has no RequestPanel.", REQUEST_PANEL_PATH);
        Destroy(&copy);
    }
    return m_RequestPanel.Get();
}

void RequestUIController::UnloadRequestPanel() {
    if (!m_RequestPanel) {
        return;
    }
    Destroy(&m_RequestPanel->Owner());
    // Cleared at once, so the next GetRequestPanel makes a new copy instead of returning the one
    // being destroyed.
    m_RequestPanel = nullptr;
}
