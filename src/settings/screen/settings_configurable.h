#pragma once

#include <memory>

namespace OrvikStudios::Settings::Configurations {
class SettingsConfiguration;
}

namespace OrvikStudios::Settings {

/// A component of the settings screen that takes the settings configuration.
class ISettingsConfigurable {
public:
    virtual ~ISettingsConfigurable() = default;

    virtual void SetConfiguration(const std::shared_ptr<Configurations::SettingsConfiguration>& configuration) = 0;
};

} // namespace OrvikStudios::Settings
