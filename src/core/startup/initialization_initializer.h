#pragma once

#include "core/startup/module_initializer.h"

class InitializationScreen;

class InitializationSettings : public ModuleSettings {
public:
    void Describe(Fields& fields) override;

    /// A template, or null.
    ::InitializationScreen* InitializationScreen() const { return m_InitializationScreen; }

private:
    Ref<::InitializationScreen> m_InitializationScreen;
};

/// Puts up the start-up screen. It never counts as initialized, so no module may depend on it.
class InitializationInitializer : public ModuleInitializerOf<InitializationSettings> {
public:
    bool ReportsResult() const override { return false; }

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return true; }
};
