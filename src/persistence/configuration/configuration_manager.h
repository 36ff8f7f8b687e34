#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/values/boxed.h"
#include "engine/base/callback.h"

class ConfigurationManagerConfiguration;

/// The game's tunable values, by name, from "Configs/Configurations". A missing value gives the caller's default.
class ConfigurationManager : public Referable {
public:
    static ConfigurationManager& Instance();
    static bool IsInstanceNull();

    void Initialize();

    std::string GetStringValue(std::string_view key, std::string_view defaultValue) const;
    int GetIntValue(std::string_view key, int defaultValue) const;
    float GetFloatValue(std::string_view key, float defaultValue) const;
    bool GetBoolValue(std::string_view key, bool defaultValue) const;
    Boxed GetObjectValue(std::string_view key, Boxed defaultValue = {}) const;

    ConfigurationManagerConfiguration* CurrentConfiguration() const { return m_CurrentConfiguration.get(); }
    bool IsUsingCustomFile() const;
    void UseCustomConfigFile(bool enabled);
    /// Replaces the values of whichever configuration is current, if it has a copy in force.
    void UpdateCustomFile(std::string_view json);
    void ResetCustomConfigFile();
    std::string ToString() const;

    Callback<> m_OnConfigManagerInitialized;

private:
    template <class T>
    T GetValue(std::string_view key, T defaultValue) const;

    void UseMainConfiguration();

    std::shared_ptr<ConfigurationManagerConfiguration> m_Configuration;
    std::shared_ptr<ConfigurationManagerConfiguration> m_CustomConfiguration;
    std::shared_ptr<ConfigurationManagerConfiguration> m_CurrentConfiguration;
};
