#pragma once

#include <string>

#include "core/values/loose_table.h"

/// A named list in a configuration: {"Name": ..., "Entries": [...]}.
class TitledList {
public:
    struct Keys {
        static constexpr std::string_view ENTRIES = "Entries";
        static constexpr std::string_view NAME = "Name";
    };

    TitledList(std::string name, ListPtr entries);
    explicit TitledList(const LooseTable& table);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// Null when it was read from a table without a list.
    const ListPtr& Entries() const { return m_Entries; }
    void SetEntries(ListPtr entries) { m_Entries = std::move(entries); }

private:
    std::string m_Name;
    ListPtr m_Entries;
};
