#pragma once

#include "core/startup/framework_settings.h"
#include "core/startup/scriptable_initializer.h"

/// Starts one module, once the modules that it depends on are up.
class ModuleInitializer : public ScriptableInitializer {
public:
    void Describe(Fields& fields) override;

    void Initialize() override;
    bool IsInitialized() const override;
    virtual bool IsEnabled() const { return true; }
    /// False when starting it leads to no report, so that nobody should wait for one.
    virtual bool ReportsResult() const { return IsEnabled(); }

protected:
    /// Reports exactly once, now or later, with `OnSuccess` or `OnFailure`. Throwing is a failure.
    virtual void InitializeModule() = 0;
    /// Whether the module's own state is ready; asked only after a success.
    virtual bool IsModuleInitialized() const = 0;

private:
    void CheckDependencies() const;
    void LogFailure(std::string_view reason) const;

    std::vector<std::shared_ptr<ModuleInitializer>> m_Dependencies;
};

/// A module with settings of class `T`: those in the `FrameworkSettings`, or else the defaults.
template <class T>
class ModuleInitializerOf : public ModuleInitializer {
public:
    bool IsEnabled() const override { return !m_Settings || m_Settings->IsEnabled(); }

protected:
    void OnEnable() override {
        ModuleInitializer::OnEnable();
        m_Settings = FrameworkSettings::GetOrDefault<T>();
    }

    void OnDisable() override {
        ModuleInitializer::OnDisable();
        m_Settings = nullptr;
    }

    std::shared_ptr<T> m_Settings;
};
