#pragma once

#include "core/extensions/enum_extensions.h"
#include "core/values/boxed.h"
#include "core/values/conversion_errors.h"

/// Conversions between booleans, numbers and their texts. They throw FormatError for a text that does not read,
/// std::overflow_error for a number that does not fit and InvalidCastError for any other kind of value.
namespace BoxedConvert {

bool ToBool(const Boxed& value);
/// Halves round to the even neighbour.
int ToInt(const Boxed& value);
float ToFloat(const Boxed& value);
double ToDouble(const Boxed& value);
std::string ToText(const Boxed& value);

/// Text names a value; anything else is a position among the values in ascending order (std::out_of_range when there
/// is no such position). Nothing for a text that names no value.
template <class Enum>
std::optional<Enum> ToEnum(const Boxed& value) {
    if (const Enum* same = value.TryAs<Enum>()) {
        return *same;
    }
    if (const std::string* text = value.TryAs<std::string>()) {
        return EnumExtensions::TryParse<Enum>(*text);
    }
    return EnumExtensions::ValueAt<Enum>(ToInt(value));
}

/// No conversion: the value must be a `T`, or a `Ref` or shared pointer whose object fits one. Null fits any pointer.
template <class T>
T Cast(const Boxed& value) {
    if constexpr (std::is_same_v<T, Boxed>) {
        return value;
    } else if constexpr (BoxedDetail::IS_SHARED<T>) {
        T object = value.Shared<typename T::element_type>();
        return object || value.IsNull() ? object : value.As<T>();
    } else if constexpr (BoxedDetail::IS_REF<T>) {
        auto* object = value.Object<std::remove_pointer_t<decltype(T().Get())>>();
        return object || value.IsNull() || value == T() ? T(object) : value.As<T>();
    } else {
        return value.As<T>();
    }
}

/// Converts to a boolean, a number or an enumeration; for any other `T` it is `Cast`.
template <class T>
T To(const Boxed& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return ToBool(value);
    } else if constexpr (std::is_same_v<T, int>) {
        return ToInt(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return ToFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return ToDouble(value);
    } else if constexpr (std::is_enum_v<T>) {
        const std::optional<T> result = ToEnum<T>(value);
        return result ? *result : throw FormatError("\"" + value.ToString() + "\" names no value.");
    } else {
        return Cast<T>(value);
    }
}

/// As `To`, but numbers and booleans also become text, and nothing is thrown.
template <class T>
std::optional<T> TryTo(const Boxed& value) {
    try {
        if constexpr (std::is_same_v<T, std::string>) {
            return ToText(value);
        } else {
            return To<T>(value);
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace BoxedConvert
