#pragma once

#include "core/startup/module_initializer.h"

class ABTestSettings : public ModuleSettings {};

class ABTestInitializer : public ModuleInitializerOf<ABTestSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};
