#pragma once

#include "persistence/configuration/filterable_configuration.h"

/// Values that are loaded in place of whatever is saved under their keys.
class SaveManagerConfiguration : public SwrveDynamicConfiguration {
public:
    static constexpr const char* CONFIG_FILENAME = "SaveManager";
    struct Keys {
        static constexpr std::string_view SAVE_MANAGER_OVERRIDES = "SaveManagerOverrides";
    };

    std::string Key() const override { return CONFIG_FILENAME; }
    /// Adds and replaces; an override that has gone from the file stays until the game restarts.
    void LoadFromJsonFile(const JSONFile& file) override;

    const LooseTable& Overrides() const { return m_SaveManagerOverrides; }

private:
    LooseTable m_SaveManagerOverrides;
};
