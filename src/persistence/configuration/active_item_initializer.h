/*
 * Declares the startup module for active items, with a settings type that adds nothing.
 */
#pragma once

#include "core/startup/module_initializer.h"

class ActiveItemSettings : public ModuleSettings {};

class ActiveItemInitializer : public ModuleInitializerOf<ActiveItemSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};
