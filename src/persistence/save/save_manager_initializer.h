/*
 * Declares the startup module that loads the save manager with the settings in
 * SaveManagerSettings.
 */
#pragma once

#include "core/startup/module_initializer.h"
#include "persistence/save/save_manager_settings.h"

class SaveManagerInitializer : public ModuleInitializerOf<SaveManagerSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};
