/*
 * Declares the startup module for the configuration manager, with a settings type that adds
 * nothing.
 */
#pragma once

#include "core/startup/module_initializer.h"

class ConfigurationSettings : public ModuleSettings {};

class ConfigurationInitializer : public ModuleInitializerOf<ConfigurationSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};
