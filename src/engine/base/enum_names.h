#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// The enumerators of an `enum class` from -1 to 126 are found by themselves. One that has others lists them:
/// `template <> inline constexpr std::array FAR_ENUMERATORS<eSize> = {eSize::HUGE};`
template <class E>
inline constexpr std::array<E, 0> FAR_ENUMERATORS{};

/// The names and numbers of one enumeration, in the order of the numbers.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    /// Reads the compiler's own spelling of a list of values, in which those that have a name appear by it.
    EnumTable(std::string_view spelling, std::span<const int> values);

    [[nodiscard]] const std::vector<Entry>& Entries() const { return m_Entries; }
    /// The number as text, where it has no name.
    [[nodiscard]] std::string NameOf(int value) const;
    [[nodiscard]] std::optional<int> ValueOf(std::string_view name, bool ignoreCase = false) const;

private:
    std::vector<Entry> m_Entries;
};

namespace Detail {

template <auto... Values>
EnumTable SpellEnumerators() {
    constexpr int numbers[] = {static_cast<int>(Values)...};
    return EnumTable(__PRETTY_FUNCTION__, numbers);
}

template <class E, int... Near, size_t... Far>
EnumTable MakeEnumTable(std::integer_sequence<int, Near...>, std::index_sequence<Far...>) {
    return SpellEnumerators<static_cast<E>(Near - 1)..., FAR_ENUMERATORS<E>[Far]...>();
}

} // namespace Detail

template <class E>
    requires std::is_enum_v<E>
const EnumTable& EnumTableOf() {
    static const EnumTable TABLE = Detail::MakeEnumTable<E>(std::make_integer_sequence<int, 128>(),
                                                            std::make_index_sequence<FAR_ENUMERATORS<E>.size()>());
    return TABLE;
}

template <class E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const std::optional<int> value = EnumTableOf<E>().ValueOf(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf<E>().Entries()) {
        values.push_back(static_cast<E>(entry.value));
    }
    return values;
}
