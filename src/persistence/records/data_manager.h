#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/values/ordered_map.h"
#include "persistence/records/object_data.h"

template <class T>
concept HasEntityID = requires(T& entity) { entity.EntityID(); };

/// The records of what stands on the map, by id. Changes stay in memory until `SaveDataToDisk`.
class DataManager {
public:
    static constexpr std::string_view DATA_SAVE_KEY = "DataSaveKey";

    static DataManager& Instance();
    static bool IsInstanceNull();

    /// Adds the saved records to those already here, and those that a first read of the cloud brings.
    void Initialize();

    /// Null, with an error logged, when there is none.
    std::shared_ptr<ObjectData> GetPersistentData(const std::string& id) const;

    /// The record under `id`, else that under T's class name, "_" and `id`, which is made when missing.
    /// Null for an empty id, or a record of another class.
    template <class T>
    std::shared_ptr<T> GetPersistentData(const std::string& id) {
        if (id.empty()) {
            return nullptr;
        }
        const std::string storedId = Find(id) ? id : RecordTypes::NameOf(typeid(T)) + "_" + id;
        return std::dynamic_pointer_cast<T>(FindOrCreate<T>(storedId));
    }

    /// The entity's record, made from the entity when missing. Null for an empty id, or a record of another class.
    template <class T, HasEntityID E>
    std::shared_ptr<T> GetPersistentData(E& entity) {
        const std::string id = entity.EntityID();
        if (id.empty()) {
            return nullptr;
        }
        if (!Find(id)) {
            SaveEntity<T>(id, entity);
        }
        return std::dynamic_pointer_cast<T>(Find(id));
    }

    /// Replaces any record under that id.
    template <class T>
    std::shared_ptr<T> CreatePersistentData(const std::string& id) {
        auto record = std::make_shared<T>();
        Store(id, record);
        return record;
    }

    /// A record of any class counts.
    template <class T, HasEntityID E>
    bool DataExists(const E& entity) const {
        return !entity.EntityID().empty() && Find(entity.EntityID());
    }

    /// Fills the record under `id`, a new T when there is none, from the entity.
    template <class T>
    void SaveEntity(const std::string& id, Entity& entity) {
        if (!id.empty()) {
            FindOrCreate<T>(id)->SaveFromEntity(entity);
        }
    }

    /// Of exactly that class, in the order they were stored.
    template <class T>
    std::vector<std::string> GetPersistentDataKeysOfType() const {
        return KeysOfType(typeid(T));
    }

    template <class T>
    std::vector<std::shared_ptr<T>> GetPersistentDataValuesOfType() const {
        std::vector<std::shared_ptr<T>> records;
        for (const std::string& id : KeysOfType(typeid(T))) {
            records.push_back(std::static_pointer_cast<T>(Find(id)));
        }
        return records;
    }

    void SaveDataToDisk() const;
    /// Records are only ever written all together.
    void SavePersistentData(const ObjectData&) {}
    /// Both write the result.
    void ClearAllData();
    void ClearData(const std::string& id);

private:
    template <class T>
    std::shared_ptr<ObjectData> FindOrCreate(const std::string& id) {
        const std::shared_ptr<ObjectData> stored = Find(id);
        return stored ? stored : CreatePersistentData<T>(id);
    }

    std::shared_ptr<ObjectData> Find(const std::string& id) const;
    void Store(const std::string& id, std::shared_ptr<ObjectData> record);
    std::vector<std::string> KeysOfType(const std::type_info& type) const;
    static void TakeCloudRecords();
    void LoadEntitiesData();
    void LoadRecord(const LooseTable& attributes);
    bool IsIdTakenByAnother(const ObjectData& record) const;

    OrderedMap<std::string, std::shared_ptr<ObjectData>> m_PersistentData;
    /// The saved form of the records, as last read or written here.
    mutable std::string m_StoredText;
};
