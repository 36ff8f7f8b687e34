#include "persistence/cloud/cloud_tables.h"

#include <algorithm>

#include "core/text/invariant.h"
#include "core/values/ordered_map.h"
#include "engine/base/strings.h"
#include "persistence/save/save_manager.h"

namespace {

using KeyValue = TableKey::KeyValue;
/// Key names by table; saved as "Table*Key~Key|Table*Key".
using WildcardRecord = OrderedMap<std::string, std::vector<std::string>>;

constexpr std::string_view WILDCARD_KEYS = "com.orvik.saving.cloud.WildcardKeys";

WildcardRecord LoadWildcardRecord() {
    WildcardRecord record;
    for (const std::string& part : Strings::Split(SaveManager::Instance().Load(WILDCARD_KEYS, ""), '|')) {
        if (const std::vector<std::string> pieces = Strings::Split(part, '*'); pieces.size() == 2) {
            record.emplace(pieces[0], Strings::Split(pieces[1], '~'));
        }
    }
    return record;
}

void SaveWildcardRecord(const WildcardRecord& record) {
    std::vector<std::string> parts;
    for (const auto& [table, keys] : record) {
        parts.push_back(table + "*" + Strings::Join(keys, "~"));
    }
    SaveManager::Instance().Save(WILDCARD_KEYS, Strings::Join(parts, "|"));
}

void TakeSavedValue(KeyValue& entry) {
    CloudTables::EnsureEncrypted(entry);
    const SaveManager& saves = SaveManager::Instance();
    entry.Undeclared = !saves.ContainsKey(entry.KeyName);

    const std::optional<KeyValue::eType> type = entry.ParsedType();
    if (type == KeyValue::eType::INT) {
        entry.Value = Invariant::ToString(saves.Load(entry.KeyName, 0));
    } else if (type == KeyValue::eType::FLOAT) {
        entry.Value = Invariant::ToString(saves.Load(entry.KeyName, 0.0f));
    } else if (type == KeyValue::eType::STRING) {
        entry.Value = saves.Load(entry.KeyName, "");
    }
}

} // namespace

void CloudTables::Load(std::vector<TableKey> declared) {
    m_Tables = std::move(declared);
    LoadWildcardKeys();
    for (TableKey& table : m_Tables) {
        for (KeyValue& entry : table.SaveKeys) {
            if (!entry.IsWildcard) {
                TakeSavedValue(entry);
            }
        }
    }
}

KeyValue* CloudTables::Find(std::string_view tableName, std::string_view key) {
    for (TableKey& table : m_Tables) {
        if (table.TableName == tableName && table.ContainsKey(key)) {
            return table.GetKeyValue(key);
        }
    }
    return nullptr;
}

const KeyValue* CloudTables::FindPattern(std::string_view tableName, std::string_view key) const {
    for (const TableKey& table : m_Tables) {
        if (const KeyValue* pattern = table.TableName == tableName ? table.GetWildcardKeyValue(key) : nullptr) {
            return pattern;
        }
    }
    return nullptr;
}

void CloudTables::SaveWildcardKey(const std::string& tableName, const KeyValue& entry) {
    for (TableKey& table : m_Tables) {
        if (table.TableName == tableName && !table.ContainsKey(entry.KeyName)) {
            table.SaveKeys.push_back(entry);
        }
    }
    WildcardRecord record = LoadWildcardRecord();
    if (std::vector<std::string>& keys = record[tableName]; std::ranges::count(keys, entry.KeyName) == 0) {
        keys.push_back(entry.KeyName);
        SaveWildcardRecord(record);
    }
}

void CloudTables::UpdateLocalTable(const TableKey& table) {
    for (const KeyValue& entry : table.SaveKeys) {
        if (KeyValue* local = Find(table.TableName, entry.KeyName)) {
            local->Value = entry.Value;
        }
    }
}

void CloudTables::SetForceSend(std::string_view tableName, std::string_view key, bool isForced) {
    if (KeyValue* local = Find(tableName, key)) {
        local->ForceSend = isForced;
    }
}

void CloudTables::EnsureEncrypted(const KeyValue& entry) {
    SaveManager& saves = SaveManager::Instance();
    if (entry.IsEncrypted && !saves.ContainsEncryptedKey(entry.KeyName)) {
        saves.AddEncryptedKey(entry.KeyName);
    }
}

KeyValue CloudTables::FromPattern(const KeyValue& pattern, std::string_view key) {
    return {.KeyName = std::string(key),
            .Type = pattern.Type,
            .Value = pattern.Value,
            .IsEncrypted = pattern.IsEncrypted,
            .CancelRead = pattern.CancelRead,
            .Undeclared = false};
}

void CloudTables::LoadWildcardKeys() {
    WildcardRecord record = LoadWildcardRecord();
    for (TableKey& table : m_Tables) {
        for (const std::string& key : record[table.TableName]) {
            if (const KeyValue* pattern = table.ContainsKey(key) ? nullptr : table.GetWildcardKeyValue(key)) {
                table.SaveKeys.push_back(FromPattern(*pattern, key));
            }
        }
    }
}
