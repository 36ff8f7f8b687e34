#include "persistence/cloud/cloud_unread_keys.h"

#include "engine/base/strings.h"
#include "persistence/cloud/cloud_session.h"
#include "persistence/save/save_manager.h"

namespace {

/// Saved as "Table*Key|Table*Key", as the keys met through patterns are.
constexpr std::string_view UNREAD_KEYS = "com.orvik.saving.cloud.UnreadKeys";

} // namespace

void CloudUnreadKeys::Load(const std::vector<TableKey>& tables) {
    m_Keys.clear();
    if (CloudFlags::Get(CloudFlags::READ_HAS_OCCURRED)) {
        return;
    }
    for (const std::string& part : Strings::Split(SaveManager::Instance().Load(UNREAD_KEYS, ""), '|')) {
        if (const std::vector<std::string> pieces = Strings::Split(part, '*'); pieces.size() == 2) {
            m_Keys.emplace(pieces[0], pieces[1]);
        }
    }
    for (const TableKey& table : tables) {
        for (const TableKey::KeyValue& entry : table.SaveKeys) {
            if (entry.Undeclared && !entry.IsWildcard) {
                m_Keys.emplace(table.TableName, entry.KeyName);
            }
        }
    }
    Store();
}

bool CloudUnreadKeys::Contains(std::string_view tableName, std::string_view key) const {
    return m_Keys.contains(std::pair(std::string(tableName), std::string(key)));
}

TableKey CloudUnreadKeys::TakeFrom(TableKey& table) const {
    TableKey unread{table.TableName, {}};
    std::erase_if(table.SaveKeys, [&](const TableKey::KeyValue& entry) {
        const bool isUnread = Contains(table.TableName, entry.KeyName);
        if (isUnread) {
            unread.SaveKeys.push_back(entry);
        }
        return isUnread;
    });
    return unread;
}

void CloudUnreadKeys::Add(const std::string& tableName, const std::string& key) {
    if (!CloudFlags::Get(CloudFlags::READ_HAS_OCCURRED) && m_Keys.emplace(tableName, key).second) {
        Store();
    }
}

void CloudUnreadKeys::ForgetTable(std::string_view tableName) {
    if (std::erase_if(m_Keys, [tableName](const auto& entry) { return entry.first == tableName; }) > 0) {
        Store();
    }
}

void CloudUnreadKeys::ForgetAll() {
    if (!m_Keys.empty()) {
        m_Keys.clear();
        Store();
    }
}

void CloudUnreadKeys::Store() const {
    std::vector<std::string> parts;
    for (const auto& [table, key] : m_Keys) {
        parts.push_back(table + "*" + key);
    }
    SaveManager& saves = SaveManager::Instance();
    if (parts.empty()) {
        saves.Remove(UNREAD_KEYS);
    } else {
        saves.Save(UNREAD_KEYS, Strings::Join(parts, "|"));
    }
}
