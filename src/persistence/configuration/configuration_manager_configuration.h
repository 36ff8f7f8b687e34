#pragma once

#include "core/extensions/hashtable_extensions.h"
#include "persistence/configuration/filterable_configuration.h"

/// Has no fields of its own: values are looked up in the copy in force.
class ConfigurationManagerConfiguration : public FilterableConfiguration {
public:
    std::string Key() const override { return "Configurations"; }
    /// An offered copy is in force before it is compared, which is why this configuration never raises `Updated`.
    void LoadFromJsonFile(const JSONFile& file) override { m_Configuration = file; }

    template <class T>
    T GetValue(std::string_view key, T defaultValue) const {
        return HashtableExtensions::GetValue<T>(m_Configuration ? m_Configuration->Values() : nullptr, key,
                                                std::move(defaultValue));
    }

    /// Does nothing while no copy is in force.
    void FromJsonString(std::string_view json) {
        if (m_Configuration) {
            m_Configuration->ParseFromString(json);
        }
    }

    std::optional<std::string> ToJsonString() const {
        return m_Configuration ? m_Configuration->ToJson() : std::nullopt;
    }
};
