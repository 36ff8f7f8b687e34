#pragma once

#include "core/startup/module_initializer.h"
#include "persistence/cloud/cloud_settings.h"

class CloudInitializer : public ModuleInitializerOf<CloudSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};
