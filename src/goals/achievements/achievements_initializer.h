/*
 * Declares the startup module for achievements and its settings, in which encryption is on unless
 * the described field changes it.
 */
#pragma once

#include "core/startup/module_initializer.h"

class AchievementsSettings : public ModuleSettings {
public:
    void Describe(Fields& fields) override;

    bool IsEncryptionEnabled = true;
};

class AchievementsInitializer : public ModuleInitializerOf<AchievementsSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};
