/*
 * Looks up tunable values by key in the current one of two configurations, main or custom.
 * Initialize creates both, loads the main one and selects it; until then nothing is current and
 * lookups give the caller's default. The typed getters all go through GetValue, and switching only
 * moves the m_CurrentConfiguration pointer, so both configurations keep their own values.
 */
#include "persistence/configuration/configuration_manager.h"

#include "engine/base/per_app.h"
#include "persistence/configuration/configuration_manager_configuration.h"

ConfigurationManager& ConfigurationManager::Instance() {
    return PerApp<ConfigurationManager>::Get();
}

bool ConfigurationManager::IsInstanceNull() {
    return PerApp<ConfigurationManager>::Find() == nullptr;
}

void ConfigurationManager::Initialize() {
    if (!m_CustomConfiguration) {
        m_CustomConfiguration = DynamicConfiguration::Create<ConfigurationManagerConfiguration>();
    }
    if (!m_Configuration) {
        m_Configuration = DynamicConfiguration::Create<ConfigurationManagerConfiguration>();
        m_Configuration->Updated.Add(this, [this](DynamicConfiguration&) {
            UseMainConfiguration();
            m_OnConfigManagerInitialized();
        });
        m_Configuration->Load();
    }
    // The direct call selects the main configuration even when Load raises no Updated, and on a
    // repeated Initialize it switches back from the custom one.
    UseMainConfiguration();
}

template <class T>
T ConfigurationManager::GetValue(std::string_view key, T defaultValue) const {
    return m_CurrentConfiguration ? m_CurrentConfiguration->GetValue(key, std::move(defaultValue)) : defaultValue;
}

std::string ConfigurationManager::GetStringValue(std::string_view key, std::string_view defaultValue) const {
    // Asks with an empty default so that a stored empty string counts as missing: "" with the
    // default "red" gives "red".
    const std::string value = GetValue(key, std::string());
    return value.empty() ? std::string(defaultValue) : value;
}

int ConfigurationManager::GetIntValue(std::string_view key, int defaultValue) const {
    return GetValue(key, defaultValue);
}

float ConfigurationManager::GetFloatValue(std::string_view key, float defaultValue) const {
    return GetValue(key, defaultValue);
}

bool ConfigurationManager::GetBoolValue(std::string_view key, bool defaultValue) const {
    return GetValue(key, defaultValue);
}

Boxed ConfigurationManager::GetObjectValue(std::string_view key, Boxed defaultValue) const {
    return GetValue(key, std::move(defaultValue));
}

bool ConfigurationManager::IsUsingCustomFile() const {
    // The null test is needed because before Initialize both pointers are null and would compare
    // equal.
    return m_CurrentConfiguration && m_CurrentConfiguration == m_CustomConfiguration;
}

void ConfigurationManager::UseCustomConfigFile(bool enabled) {
    m_CurrentConfiguration = enabled ? m_CustomConfiguration : m_Configuration;
}

void ConfigurationManager::UpdateCustomFile(std::string_view json) {
    if (m_CurrentConfiguration) {
        m_CurrentConfiguration->FromJsonString(json);
    }
}

void ConfigurationManager::ResetCustomConfigFile() {
    if (m_Configuration && m_CustomConfiguration) {
        // Copies the values as JSON text, so later edits to one configuration do not reach the
        // other.
        m_CustomConfiguration->FromJsonString(m_Configuration->ToJsonString().value_or(""));
    }
}

std::string ConfigurationManager::ToString() const {
    return m_CurrentConfiguration ? m_CurrentConfiguration->ToJsonString().value_or("") : "";
}

void ConfigurationManager::UseMainConfiguration() {
    UseCustomConfigFile(false);
    ResetCustomConfigFile();
}
