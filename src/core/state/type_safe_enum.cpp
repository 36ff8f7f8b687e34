#include "core/state/type_safe_enum.h"

#include "engine/base/per_app.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

struct Registry {
    std::vector<const EnumTable*> tables;
};

} // namespace

void TypeSafeEnum::Register(const EnumTable& table) {
    std::vector<const EnumTable*>& tables = PerApp<Registry>::Get().tables;
    if (std::ranges::find(tables, &table) == tables.end()) {
        tables.push_back(&table);
    }
}

std::optional<TypeSafeEnum> TypeSafeEnum::TryGetValue(std::string_view value) {
    std::optional<TypeSafeEnum> lastMatch;
    for (const EnumTable* table : PerApp<Registry>::Get().tables) {
        if (const std::optional<int> number = table->ValueOf(value)) {
            lastMatch = TypeSafeEnum(*table, *number);
        }
    }
    return lastMatch;
}

TypeSafeEnum TypeSafeEnum::ImplicitOperator(std::string_view value) {
    const std::optional<TypeSafeEnum> found = TryGetValue(value);
    return found ? *found : throw UnknownText(value);
}

std::vector<TypeSafeEnum> TypeSafeEnum::Values() const {
    std::vector<TypeSafeEnum> values;
    for (const EnumTable::Entry& entry : m_Table->Entries()) {
        values.push_back({*m_Table, entry.value});
    }
    return values;
}

InvalidCastError TypeSafeEnum::UnknownText(std::string_view value) {
    return InvalidCastError(fmt::format("\"{}\" names no enumeration value.", value));
}
