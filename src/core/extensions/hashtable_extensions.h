#pragma once

#include "core/values/boxed_convert.h"
#include "core/values/loose_table.h"

/// The strict lookup, for configurations and saved data: a value that is there must make sense.
namespace HashtableExtensions {

/// The default for a missing key or null; also for empty text asked for as a boolean or number, and for text that
/// names no value of an enumeration. Anything else that does not convert throws, as in `BoxedConvert`.
/// A number is not turned into text. Ask for a nested table as `TablePtr` and for a list as `ListPtr`.
template <class T>
T GetValue(TableView table, std::string_view key, std::type_identity_t<T> defaultValue = T()) {
    const Boxed* value = table.Find(key);
    if (!value || value->IsNull() || (std::is_arithmetic_v<T> && *value == "")) {
        return defaultValue;
    }
    if constexpr (std::is_enum_v<T>) {
        return BoxedConvert::ToEnum<T>(*value).value_or(defaultValue);
    } else {
        return BoxedConvert::To<T>(*value);
    }
}

template <class TValue, class Converter>
OrderedMap<std::string, TValue> ToDictionary(const LooseTable& table, Converter converter) {
    OrderedMap<std::string, TValue> dictionary;
    for (const auto& [key, value] : table) {
        dictionary.insert_or_assign(key, converter(value));
    }
    return dictionary;
}

} // namespace HashtableExtensions
