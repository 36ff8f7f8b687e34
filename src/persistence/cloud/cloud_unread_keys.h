#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/cloud/table_key.h"

/// The synced keys that held nothing on this device before the cloud was first read. What the game writes into them
/// on its own as it starts on a new device must neither cancel that read, nor go up over the cloud's values, nor win
/// over them when the read comes: they wait for the read, and the cloud's value wins. The list outlasts the run, so
/// that a read that fails leaves them waiting until one succeeds.
class CloudUnreadKeys {
public:
    /// Adds the entries that hold no saved value, unless the cloud has been read already.
    void Load(const std::vector<TableKey>& tables);
    bool Contains(std::string_view tableName, std::string_view key) const;
    /// Moves the table's unread entries into a table of the same name.
    TableKey TakeFrom(TableKey& table) const;
    /// A key first met through a pattern before the read.
    void Add(const std::string& tableName, const std::string& key);
    /// The table's answer has been merged.
    void ForgetTable(std::string_view tableName);
    /// This device is the source of the player's values.
    void ForgetAll();

private:
    void Store() const;

    std::set<std::pair<std::string, std::string>, std::less<>> m_Keys;
};
