/*
 * Keeps the map's records in memory by id and moves them to and from one JSON text held by the
 * SaveManager. Loading merges that text into the map, and saving rewrites it whole. The text last
 * read or written is remembered, so that when the cloud read completes later, the records are
 * reloaded only if the saved text differs from it.
 */
#include "persistence/records/data_manager.h"

#include "core/json/orvik_json.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "persistence/cloud/cloud_saving.h"
#include "persistence/save/save_manager.h"

DataManager& DataManager::Instance() {
    return PerApp<DataManager>::Get();
}

bool DataManager::IsInstanceNull() {
    return PerApp<DataManager>::Find() == nullptr;
}

void DataManager::Initialize() {
    // Comes before the subscription because it sets m_StoredText, which TakeCloudRecords compares
    // with.
    LoadEntitiesData();
    if (!CloudSaving::IsReadComplete()) {
        CloudSaving::ReadComplete().Add(Callback<>(&DataManager::TakeCloudRecords));
    }
}

void DataManager::TakeCloudRecords() {
    // The callback is static and holds no instance, so it must check that one still exists before
    // asking for it.
    if (IsInstanceNull()) {
        return;
    }
    // Only what the cloud brought replaces the records: those held here may have changed since they were stored.
    DataManager& records = Instance();
    // The default must be the same "{}" as in LoadEntitiesData: with nothing saved, both reads
    // then give equal text and the records in memory stay.
    if (SaveManager::Instance().Load(DATA_SAVE_KEY, "{}") != records.m_StoredText) {
        records.LoadEntitiesData();
    }
}

std::shared_ptr<ObjectData> DataManager::GetPersistentData(const std::string& id) const {
    if (id.empty()) {
        return nullptr;
    }
    std::shared_ptr<ObjectData> record = Find(id);
    if (!record) {
        Log::Error("Could not load the entity named {} as it has not been defined in the DataManager", id);
    }
    return record;
}

void DataManager::SaveDataToDisk() const {
    const TablePtr records = MakeTable();
    for (const auto& [storedId, record] : m_PersistentData) {
        // Records are written under their own ID, which SetID can make differ from the key they
        // are stored under. If "a" and "c" both hold records with ID "b", the first one reached is
        // written and the other skipped; if the record stored under "b" also has ID "b", it wins
        // over both, wherever it stands in the order.
        if (records->Contains(record->ID()) || IsIdTakenByAnother(*record)) {
            Log::Error("The record stored as \"{}\" is not saved: another has its ID \"{}\"", storedId, record->ID());
        } else {
            records->Set(record->ID(), record->GetHashtable());
        }
    }
    // When encoding fails, neither m_StoredText nor the saved text is touched, so the previous
    // save stays.
    if (const std::optional<std::string> json = OrvikJson::jsonEncode(records)) {
        m_StoredText = *json;
        SaveManager::Instance().Save(DATA_SAVE_KEY, *json);
    } else {
        Log::Error("The map's records are not saved: a value has no JSON form");
    }
}

void DataManager::ClearAllData() {
    m_StoredText.clear();
    SaveManager::Instance().Save(DATA_SAVE_KEY, "");
    m_PersistentData.clear();
}

void DataManager::ClearData(const std::string& id) {
    if (!Find(id)) {
        Log::Error("Could not clear the entity named {} as it has not been defined in the DataManager", id);
        return;
    }
    // Erases by a copy, because the caller may pass the record's own ID() by reference, and that
    // string can die with the record. For the same reason id is not used afterwards.
    m_PersistentData.erase(std::string(id));
    SaveDataToDisk();
}

std::shared_ptr<ObjectData> DataManager::Find(const std::string& id) const {
    const auto entry = m_PersistentData.find(id);
    return entry != m_PersistentData.end() ? entry->second : nullptr;
}

void DataManager::Store(const std::string& id, std::shared_ptr<ObjectData> record) {
    // Makes the record's ID match its key, which SaveDataToDisk relies on to write it under that
    // key.
    record->SetID(id);
    m_PersistentData.insert_or_assign(id, std::move(record));
}

std::vector<std::string> DataManager::KeysOfType(const std::type_info& type) const {
    std::vector<std::string> ids;
    for (const auto& [id, record] : m_PersistentData) {
        // typeid on a reference gives the object's real class, so subclasses of the type do not
        // match. GetPersistentDataValuesOfType needs this exact match for its static cast.
        if (const ObjectData& stored = *record; typeid(stored) == type) {
            ids.push_back(id);
        }
    }
    return ids;
}

void DataManager::LoadEntitiesData() {
    m_StoredText = SaveManager::Instance().Load(DATA_SAVE_KEY, "{}");
    const TablePtr records = OrvikJsonExtensions::hashtableFromJson(m_StoredText);
    for (const auto& [id, entry] : *records) {
        if (const TablePtr attributes = entry.Table()) {
            // The JSON key serves only the message; LoadRecord files the record under the ID among
            // its attributes. Records already in memory under other IDs remain.
            Guarded(fmt::format("Loading the record \"{}\"", id), [&] { LoadRecord(*attributes); });
        }
    }
}

void DataManager::LoadRecord(const LooseTable& attributes) {
    // A class name that was not added gives null, and the entry is passed over.
    if (const auto record = RecordTypes::Create(attributes.Get(ObjectData::CLASS_TYPE_KEY).ToString())) {
        record->Load(attributes);
        m_PersistentData.insert_or_assign(record->ID(), record);
    }
}

bool DataManager::IsIdTakenByAnother(const ObjectData& record) const {
    const std::shared_ptr<ObjectData> holder = Find(record.ID());
    return holder && holder.get() != &record && holder->ID() == record.ID();
}
