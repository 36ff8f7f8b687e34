/*
 * Merges two maps into one table of named values: dynamic entries are functions called at read
 * time, and fixed entries are then written over them. Get gives the same precedence for a single
 * key, but calls no other key's function. Nothing is cached, so two reads can differ when a
 * function's answer changes.
 */
#include "telemetry/user_properties.h"

#include "engine/base/strings.h"
#include "engine/base/type_name.h"
#include "telemetry/default_user_properties.h"

#include <fmt/core.h>

UserPropertyTable UserProperties::GetUserProperties() const {
    UserPropertyTable table;
    // Over a copy: a function may start a manager that sets properties of its own.
    for (const auto& [key, function] : OrderedMap<std::string, UserPropertyFunction>(m_DynamicProperties)) {
        // An unset function gives the text "null", while a function that answers with no value
        // leaves the key in the table with an absent one.
        table[key] = function ? function() : NULL_VALUE;
    }
    for (const auto& [key, value] : m_StaticProperties) {
        table[key] = value;
    }
    return table;
}

UserPropertyValue UserProperties::Get(const std::string& key) const {
    if (const auto fixed = m_StaticProperties.find(key); fixed != m_StaticProperties.end()) {
        return fixed->second;
    }
    const auto dynamic = m_DynamicProperties.find(key);
    if (dynamic == m_DynamicProperties.end()) {
        return std::nullopt;
    }
    return dynamic->second ? dynamic->second() : NULL_VALUE;
}

void UserProperties::Set(const std::string& key, const UserPropertyValue& value) {
    if (!key.empty()) {
        // The fixed map holds plain strings, so an absent value is stored as "null" and still
        // hides a dynamic entry of that key.
        m_StaticProperties[key] = value.value_or(NULL_VALUE);
    }
}

void UserProperties::Set(const std::string& key, const UserPropertyFunction& function) {
    if (!key.empty()) {
        m_DynamicProperties[key] = function;
    }
}

void UserProperties::Remove(const std::string& key) {
    m_DynamicProperties.erase(key);
    m_StaticProperties.erase(key);
}

void UserProperties::LoadDefaults() {
    // Both maps are replaced whole, so entries set earlier are lost.
    m_DynamicProperties = DefaultDynamicUserProperties::KeyValuePairs();
    m_StaticProperties = DefaultStaticUserProperties::KeyValuePairs();
}

void UserProperties::ClearAll() {
    ClearDynamic();
    ClearStatic();
}

std::string UserProperties::ToString() const {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : GetUserProperties()) {
        pairs.push_back(fmt::format("{}: '{}'", key, value.value_or("")));
    }
    return fmt::format("{} {{m_Properties=\"{}\"}}", ShortTypeName<UserProperties>(), Strings::Join(pairs, ", "));
}
