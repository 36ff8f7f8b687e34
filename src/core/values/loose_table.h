#pragma once

#include "core/values/boxed.h"
#include "core/values/ordered_map.h"

#include <initializer_list>

/// Boxed values under text keys, in insertion order: JSON objects, configurations, flow parameters.
/// `HashtableExtensions::GetValue` reads one with conversion and a default.
class LooseTable : public OrderedMap<std::string, Boxed> {
public:
    using Entries = std::initializer_list<std::pair<std::string, Boxed>>;

    LooseTable();
    LooseTable(Entries entries);

    bool Contains(std::string_view key) const;
    /// Null when the key is missing.
    Boxed Get(std::string_view key) const;
    void Set(std::string_view key, Boxed value);
    bool Remove(std::string_view key);
    std::vector<std::string> Keys() const;
};

TablePtr MakeTable(LooseTable::Entries entries = {});
ListPtr MakeList(std::initializer_list<Boxed> elements = {});

/// Lets a function that only reads take a table or a `TablePtr`; a null pointer reads as an empty table.
class TableView {
public:
    TableView(const LooseTable& table) : m_Table(&table) {}
    TableView(const TablePtr& table) : m_Table(table.get()) {}

    /// Null when the key is missing.
    const Boxed* Find(std::string_view key) const;

private:
    const LooseTable* m_Table;
};
