/*
 * Holds the names of active and inactive items and gives the per-app manager that looks them up.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "persistence/configuration/filterable_configuration.h"

// Being filterable, it can have a whole list replaced on some devices by a filter that overrides
// "INACTIVE".
class ActiveItemManagerConfiguration : public SwrveDynamicConfiguration {
public:
    std::string Key() const override { return "ActiveItems"; }
    void LoadFromJsonFile(const JSONFile& jsonFile) override;

    // Later loads replace the contents behind these references, so iterators must not be kept
    // across one.
    const std::vector<std::string>& ActiveItems() const { return m_ActiveItems; }
    const std::vector<std::string>& InactiveItems() const { return m_InactiveItems; }

private:
    std::vector<std::string> m_ActiveItems;
    std::vector<std::string> m_InactiveItems;
};

/// Lets a configuration withdraw items from the characters' requests without a new build.
class ActiveItemManager {
public:
    static ActiveItemManager& Instance();
    static bool IsInstanceNull();

    void Initialize();
    /// False before `Initialize`.
    bool IsInactive(std::string_view itemName) const;

private:
    std::shared_ptr<ActiveItemManagerConfiguration> m_Configuration;
};
