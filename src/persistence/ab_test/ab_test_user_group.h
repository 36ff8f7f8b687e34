#pragma once

#include <string>
#include <vector>

#include "core/values/loose_table.h"

/// The player's place in one test. Only one group is saved, in the signed save file.
class ABTestUserGroup {
public:
    static bool HasExistingData();
    static ABTestUserGroup FromTable(const LooseTable& table);

    explicit ABTestUserGroup(std::string name = {}, std::string variant = {},
                             std::vector<std::string> configsAffected = {});

    const std::string& Name() const { return m_Name; }
    const std::string& Variant() const { return m_Variant; }
    /// The keys of the configurations that the test changes.
    const std::vector<std::string>& ConfigsAffected() const { return m_ConfigsAffected; }
    std::string JoinedConfigs() const;
    bool IsComplete() const { return !m_Name.empty() && !m_Variant.empty() && !m_ConfigsAffected.empty(); }
    TablePtr ToTable() const;

    void Load();
    void Save() const;
    void ClearSavedData();

private:
    std::string m_Name;
    std::string m_Variant;
    std::vector<std::string> m_ConfigsAffected;
};
