#pragma once

#include "core/singletons/scriptable_singleton.h"
#include "core/startup/module_settings.h"

/// The settings of all the modules.
class FrameworkSettings : public ScriptableSingleton<FrameworkSettings> {
public:
    using SettingsList = std::vector<std::shared_ptr<ModuleSettings>>;

    static constexpr std::string_view RESOURCE_PATH = "Initialization/FrameworkSettings";

    /// The listed `T`, or a fresh one with default values.
    template <class T>
    static std::shared_ptr<T> GetOrDefault() {
        const FrameworkSettings* all = Instance();
        std::shared_ptr<T> settings = all ? all->Get<T>() : nullptr;
        return settings ? settings : Assets::Create<T>();
    }

    void Describe(Fields& fields) override;

    /// The first that is a `T`, or null.
    template <class T>
    std::shared_ptr<T> Get() const {
        for (const auto& settings : m_Settings) {
            if (auto match = std::dynamic_pointer_cast<T>(settings)) {
                return match;
            }
        }
        return nullptr;
    }

    const SettingsList& Settings() const { return m_Settings; }
    void SetSettings(SettingsList settings) { m_Settings = std::move(settings); }

private:
    SettingsList m_Settings;
};
