/*
 * Hands the settings to the flow manager, and in a separate action starts the flow from the active
 * scene. The settings have to go in first, as a launch finds its view among those that Initialize
 * read.
 */
#include "flow/navigation/flow_manager_initializer.h"

#include "engine/scene/fields.h"
#include "flow/loading/loading_screen.h"

void FlowManagerSettings::Describe(Fields& fields) {
    ModuleSettings::Describe(fields);
    fields.Add("m_FlowResourcePath", m_FlowResourcePath);
    fields.Add("m_InitialViewKey", m_InitialViewKey);
    fields.Add("m_LoadingScreen", m_LoadingScreen);
    fields.Add("m_Overlay", m_Overlay);
}

void FlowManagerInitializer::InitializeModule() {
    FlowManager& flow = FlowManager::Instance();
    // Only templates are handed over: the flow manager instantiates them when an action first
    // needs them.
    flow.SetLoadingScreenTemplate(m_Settings->GetLoadingScreen());
    flow.SetOverlayTemplate(m_Settings->Overlay());
    flow.Initialize(m_Settings->FlowResourcePath(), m_Settings->InitialViewKey());
    OnSuccess();
}

void FlowManagerPostInitializationAction::Invoke() {
    if (FlowManager* flow = FlowManager::Find()) {
        flow->LaunchFromScene(Scenes::Active());
    }
}
