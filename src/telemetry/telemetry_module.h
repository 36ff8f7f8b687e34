#pragma once

#include "core/startup/module_initializer.h"
#include "core/startup/module_settings.h"
#include "core/startup/scriptable_action.h"

class OrvikTelemetryWrapperSettings : public ModuleSettings {};

class OrvikTelemetryWrapperInitializer : public ModuleInitializerOf<OrvikTelemetryWrapperSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return true; }
};

/// Reports the versions of the configured modules as user properties.
class OrvikTelemetryWrapperPostInitializationAction : public ScriptableAction {
public:
    /// "MODULE_" and the module's name, for each configured module that has metadata with a version.
    static void SetModuleVersionUserProperties();

    void Invoke() override { SetModuleVersionUserProperties(); }
};

class AnalyticsSettings : public ModuleSettings {};

/// Comes after the telemetry module and stays enabled, since the hub queues events until this has added its service.
/// No module may depend on it: it does not count as initialized while the configuration keeps analytics off.
class AnalyticsInitializer : public ModuleInitializerOf<AnalyticsSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};
