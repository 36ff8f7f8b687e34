#pragma once

#include "core/values/conversion_errors.h"
#include "engine/base/enum_names.h"

/// A value of any `enum class` that travels as text; its text is its declared name. Declare the enumeration as a plain
/// `enum class`: within one enumeration, `EnumName` and `ParseEnum` are all that is needed.
class TypeSafeEnum {
public:
    template <class Enum>
        requires std::is_enum_v<Enum>
    TypeSafeEnum(Enum value) : TypeSafeEnum(EnumTableOf<Enum>(), static_cast<int>(value)) {}

    /// Makes the enumeration known to the lookups that are given no type, for this run.
    template <class Enum>
    static void Register() {
        Register(EnumTableOf<Enum>());
    }

    /// Of several enumerations that have the text, the one registered last answers.
    static std::optional<TypeSafeEnum> TryGetValue(std::string_view value);
    /// As `TryGetValue`, but throws InvalidCastError.
    static TypeSafeEnum ImplicitOperator(std::string_view value);

    template <class Enum>
    static std::optional<Enum> TryGetCastedValue(std::string_view value) {
        return ParseEnum<Enum>(value);
    }

    /// Throws InvalidCastError when the text names no value of `Enum`.
    template <class Enum>
    static Enum CastedImplicitOperator(std::string_view value) {
        const std::optional<Enum> found = ParseEnum<Enum>(value);
        return found ? *found : throw UnknownText(value);
    }

    std::string Value() const { return m_Table->NameOf(m_Number); }
    std::string ToString() const { return Value(); }
    /// All the values of this one's enumeration.
    std::vector<TypeSafeEnum> Values() const;

    /// Nothing when this is a value of another enumeration.
    template <class Enum>
    std::optional<Enum> As() const {
        return m_Table == &EnumTableOf<Enum>() ? std::optional(static_cast<Enum>(m_Number)) : std::nullopt;
    }

    bool operator==(const TypeSafeEnum&) const = default;

private:
    TypeSafeEnum(const EnumTable& table, int number) : m_Table(&table), m_Number(number) {}

    static void Register(const EnumTable& table);
    static InvalidCastError UnknownText(std::string_view value);

    const EnumTable* m_Table;
    int m_Number;
};
