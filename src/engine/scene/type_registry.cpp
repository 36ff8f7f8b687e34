/*
 * Keeps each class under its full and its short name, and makes objects through the function
 * stored with it. Lookup tries the full name first, so a global class wins over a namespaced one
 * with the same short name.
 */
#include "engine/scene/type_registry.h"

#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "engine/base/type_name.h"

TypeRegistry& TypeRegistry::Current() {
    return PerApp<TypeRegistry>::Get();
}

const std::type_info* TypeRegistry::Find(std::string_view name) const {
    const Entry* entry = FindEntry(name);
    return entry != nullptr ? entry->type : nullptr;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : m_ByFullName) {
        names.push_back(name);
    }
    return names;
}

void TypeRegistry::Add(const std::type_info& type, Object* (*make)()) {
    // A repeated registration is ignored here, or its second short name would make that name
    // ambiguous.
    if (m_ByFullName.try_emplace(TypeName(type), Entry{&type, make}).second) {
        m_ByShortName.emplace(ShortTypeName(type), Entry{&type, make});
    }
}

const TypeRegistry::Entry* TypeRegistry::FindEntry(std::string_view name) const {
    if (const auto full = m_ByFullName.find(Strings::Replace(name, ".", "::")); full != m_ByFullName.end()) {
        return &full->second;
    }
    // A short name shared by two classes finds neither.
    return m_ByShortName.count(name) == 1 ? &m_ByShortName.find(name)->second : nullptr;
}

std::unique_ptr<Object> TypeRegistry::CreateObject(std::string_view name) const {
    const Entry* entry = FindEntry(name);
    return std::unique_ptr<Object>(entry != nullptr ? entry->make() : nullptr);
}
