/*
 * Gives records their saved form and maps record classes to the names they are saved under. A
 * record writes its ID and class name into a table; on loading, that name picks the factory that
 * makes an empty record, which then reads its attributes. Classes must be added before records are
 * saved or loaded.
 */
#include "persistence/records/object_data.h"

#include <map>
#include <typeindex>

#include <fmt/format.h>

#include "core/values/conversion_errors.h"
#include "engine/base/per_app.h"
#include "engine/base/type_name.h"

namespace {

struct RecordClasses {
    std::map<std::type_index, std::string> names;
    // std::less<> lets Create look up a string_view without building a string.
    std::map<std::string, RecordTypes::Factory, std::less<>> factories;
};

} // namespace

const std::string& ObjectData::ClassType() const {
    // Looks up the object's real class, so a subclass needs its own Add; without one this throws,
    // and so does saving the record.
    return RecordTypes::NameOf(typeid(*this));
}

TablePtr ObjectData::GetHashtable() const {
    TablePtr attributes = MakeTable();
    SaveAttributes(*attributes);
    return attributes;
}

void ObjectData::SaveAttributes(LooseTable& attributes) const {
    attributes.Set(ID_KEY, m_ID);
    attributes.Set(CLASS_TYPE_KEY, ClassType());
}

void ObjectData::LoadAttributes(const LooseTable& attributes) {
    // A missing entry leaves the ID as it was, while one that is not a string empties it.
    if (const Boxed* id = TableView(attributes).Find(ID_KEY)) {
        m_ID = id->Is<std::string>() ? id->As<std::string>() : "";
    }
}

void ObjectData::SaveFromEntity(Entity&) {
    throw InvalidCastError(fmt::format("The record \"{}\" is not that of a map entity.", m_ID));
}

void RecordTypes::Add(const std::type_info& type, std::string classType, Factory make) {
    RecordClasses& classes = PerApp<RecordClasses>::Get();
    // Must precede the move below, which empties classType. Adding one class as "Old" and then
    // "New" keeps both factories, so either name loads, but records are saved as "New".
    classes.factories[classType] = make;
    classes.names[type] = std::move(classType);
}

const std::string& RecordTypes::NameOf(const std::type_info& type) {
    const auto& names = PerApp<RecordClasses>::Get().names;
    const auto entry = names.find(type);
    if (entry == names.end()) {
        throw std::logic_error(fmt::format("{} is missing from the RecordTypes.", TypeName(type)));
    }
    return entry->second;
}

std::shared_ptr<ObjectData> RecordTypes::Create(std::string_view classType) {
    const auto& factories = PerApp<RecordClasses>::Get().factories;
    const auto entry = factories.find(classType);
    return entry != factories.end() ? entry->second() : nullptr;
}
