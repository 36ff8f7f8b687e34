#pragma once

#include "persistence/cloud/table_key.h"

/// The declared tables, each entry with the value that the cloud is taken to hold.
/// Any save may add an entry, so a pointer into them does not outlive the next save.
class CloudTables {
public:
    /// Adds the keys that patterns matched in earlier runs, and takes every value from the save manager.
    void Load(std::vector<TableKey> declared);

    const std::vector<TableKey>& All() const { return m_Tables; }
    TableKey::KeyValue* Find(std::string_view tableName, std::string_view key);
    const TableKey::KeyValue* FindPattern(std::string_view tableName, std::string_view key) const;

    /// Adds a key that a pattern matched, and remembers it for later runs.
    void SaveWildcardKey(const std::string& tableName, const TableKey::KeyValue& entry);
    /// The entries take the values that were sent or received.
    void UpdateLocalTable(const TableKey& table);
    void SetForceSend(std::string_view tableName, std::string_view key, bool isForced);

    /// Declares an encrypted entry's key secure, unless the signed file holds it already.
    static void EnsureEncrypted(const TableKey::KeyValue& entry);
    /// A plain entry for a key that the pattern matches.
    static TableKey::KeyValue FromPattern(const TableKey::KeyValue& pattern, std::string_view key);

private:
    void LoadWildcardKeys();

    std::vector<TableKey> m_Tables;
};
