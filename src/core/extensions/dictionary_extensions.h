#pragma once

#include "core/extensions/array_list_extensions.h"
#include "core/values/loose_table.h"

/// The forgiving lookup, for flow parameters and outside data: whatever does not convert gives the default.
namespace IDictionaryExtensions {

/// Converts both ways between text and numbers. A stored null is empty text or a null pointer, not the default.
template <class T>
T GetValue(TableView table, std::string_view key, std::type_identity_t<T> defaultValue = T()) {
    const Boxed* value = table.Find(key);
    return value ? BoxedConvert::TryTo<T>(*value).value_or(std::move(defaultValue)) : defaultValue;
}

/// A typed dictionary needs no conversion.
template <class Map>
typename Map::mapped_type GetValue(const Map& dictionary, const typename Map::key_type& key,
                                   typename Map::mapped_type defaultValue = {}) {
    const auto entry = dictionary.find(key);
    return entry == dictionary.end() ? defaultValue : entry->second;
}

/// Throws InvalidCastError for an element that is not a `T`.
template <class T>
std::vector<T> GetArray(TableView table, std::string_view key, std::vector<T> defaultValue = {}) {
    const ListPtr list = GetValue<ListPtr>(table, key);
    return list ? ArrayListExtensions::ToList<T>(*list) : defaultValue;
}

/// Without `overwriteExisting`, throws at the first key that `self` already has; earlier entries stay copied.
template <class Map, class Source>
void AddRange(Map& self, const Source& values, bool overwriteExisting = false) {
    for (const auto& [key, value] : values) {
        if (!overwriteExisting && self.contains(key)) {
            throw std::invalid_argument(
                "An element with the same key already exists in the Dictionary<TKey, TValue>: " +
                Boxed(key).ToString());
        }
        self.insert_or_assign(key, value);
    }
}

} // namespace IDictionaryExtensions

namespace DictionaryExtensions {

/// Nothing when the key is missing or its value does not convert.
template <class T>
std::optional<T> TryGetValue(TableView table, std::string_view key) {
    const Boxed* value = table.Find(key);
    return value ? BoxedConvert::TryTo<T>(*value) : std::nullopt;
}

/// The stored value, or the object that it leads to, when that is a `T`.
template <class T>
const T* GetOrNull(TableView table, std::string_view key) {
    const Boxed* value = table.Find(key);
    if (!value) {
        return nullptr;
    }
    if constexpr (std::is_copy_constructible_v<T>) {
        if (const T* held = value->TryAs<T>()) {
            return held;
        }
    }
    return value->Object<T>();
}

inline bool ValueEquals(TableView table, std::string_view key, const Boxed& testValue) {
    const Boxed* value = table.Find(key);
    return value && !value->IsNull() && *value == testValue;
}

} // namespace DictionaryExtensions
