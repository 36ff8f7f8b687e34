/*
 * Declares the flow's startup module: settings that name the flow file, the first view and two
 * templates, an initializer that passes them to the flow manager, and an action that launches the
 * flow afterwards.
 */
#pragma once

#include "core/startup/module_initializer.h"
#include "core/startup/platform_specific.h"
#include "core/startup/scriptable_action.h"
#include "flow/navigation/flow_manager.h"

class FlowManagerSettings : public ModuleSettings {
public:
    [[nodiscard]] const std::string& FlowResourcePath() const { return m_FlowResourcePath; }
    [[nodiscard]] const std::string& InitialViewKey() const { return m_InitialViewKey.Value(); }
    [[nodiscard]] LoadingScreen* GetLoadingScreen() const { return m_LoadingScreen; }
    [[nodiscard]] SceneObject* Overlay() const { return m_Overlay; }

    void Describe(Fields& fields) override;

private:
    std::string m_FlowResourcePath = FlowManager::DEFAULT_FLOW_RESOURCE_PATH;
    PlatformSpecificString m_InitialViewKey{"SPLASH"};
    // This and the overlay are templates: the flow manager shows instances made from them, not
    // these objects.
    Ref<LoadingScreen> m_LoadingScreen;
    Ref<SceneObject> m_Overlay;
};

/// Reads the flow file.
class FlowManagerInitializer : public ModuleInitializerOf<FlowManagerSettings> {
protected:
    void InitializeModule() override;
    // The flow manager's existence is the whole test, so this says nothing of whether a flow file
    // was read.
    [[nodiscard]] bool IsModuleInitialized() const override { return !FlowManager::IsInstanceNull(); }
};

/// Shows the first view, once everything else has started.
class FlowManagerPostInitializationAction : public ScriptableAction {
public:
    void Invoke() override;
};
