#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/values/loose_table.h"

class Entity;

/// One saved record of the DataManager. Every record class is listed with `RecordTypes::Add`.
class ObjectData {
public:
    static constexpr std::string_view CLASS_TYPE_KEY = "DataClassType";
    static constexpr std::string_view ID_KEY = "IDKey";

    virtual ~ObjectData() = default;

    const std::string& ID() const { return m_ID; }
    void SetID(std::string id) { m_ID = std::move(id); }
    const std::string& ClassType() const;

    TablePtr GetHashtable() const;
    void Load(const LooseTable& table) { LoadAttributes(table); }

    // An override calls its base first.
    virtual void SaveAttributes(LooseTable& attributes) const;
    virtual void LoadAttributes(const LooseTable& attributes);

    /// The records of map entities override this; any other throws InvalidCastError.
    virtual void SaveFromEntity(Entity& entity);

private:
    std::string m_ID;
};

/// Something that owns a record.
class IObjectDataContainer {
public:
    virtual ~IObjectDataContainer() = default;

    virtual void Save() = 0;
    virtual void Load() = 0;
};

/// The record classes by the names under which they are saved. The names are in players' saves, so they are spelled
/// out, beside the subsystem's other registrations: `RecordTypes::Add<CakeEntityData>("CakeEntityData")`.
namespace RecordTypes {

using Factory = std::shared_ptr<ObjectData> (*)();

void Add(const std::type_info& type, std::string classType, Factory make);

template <class T>
void Add(std::string classType) {
    Add(typeid(T), std::move(classType), []() -> std::shared_ptr<ObjectData> { return std::make_shared<T>(); });
}

/// Throws for a class that was not added.
const std::string& NameOf(const std::type_info& type);
/// Null for an unknown name.
std::shared_ptr<ObjectData> Create(std::string_view classType);

} // namespace RecordTypes
