#pragma once

#include "persistence/configuration/filterable_configuration.h"

/// Values that are loaded in place of whatever is saved under their keys.
class SaveManagerConfiguration : public SwrveDynamicConfiguration {
public:
    std::string Key() const override { return "SaveManager"; }
    /// Adds and replaces; an override that has gone from the file stays until the game restarts.
    void LoadFromJsonFile(const JSONFile& file) override;

    const LooseTable& Overrides() const { return m_SaveManagerOverrides; }

private:
    LooseTable m_SaveManagerOverrides;
};
