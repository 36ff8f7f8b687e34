#include "persistence/configuration/filters/save_manager_filter.h"

#include <algorithm>

#include "core/extensions/hashtable_extensions.h"
#include "persistence/save/save_manager.h"

namespace {

constexpr std::string_view KEY = "Key";
constexpr std::string_view VALUE_TYPE = "ValueType";
constexpr std::string_view EXPECTED_VALUE = "ExpectedValue";

} // namespace

bool SaveManagerFilter::IsAnyValid(const LooseList& conditions) const {
    return std::ranges::any_of(conditions, IsExpectedValue);
}

bool SaveManagerFilter::IsAllValid(const LooseList& conditions) const {
    return std::ranges::all_of(conditions, [](const Boxed& each) { return each.IsNull() || IsExpectedValue(each); });
}

bool SaveManagerFilter::IsExpectedValue(const Boxed& condition) {
    using HashtableExtensions::GetValue;
    const TablePtr table = condition.Table();
    const auto key = GetValue<std::string>(table, KEY);
    const SaveManager& saves = SaveManager::Instance();
    if (!table || (!saves.ContainsKey(key) && !saves.ContainsEncryptedKey(key))) {
        return false;
    }
    switch (GetValue<eValueTypes>(table, VALUE_TYPE, eValueTypes::INT)) {
    case eValueTypes::INT:
        return saves.Load(key, 0) == GetValue<int>(table, EXPECTED_VALUE);
    case eValueTypes::FLOAT:
        return saves.Load(key, 0.0f) == GetValue<float>(table, EXPECTED_VALUE);
    case eValueTypes::BOOL:
        return saves.Load(key, false) == GetValue<bool>(table, EXPECTED_VALUE);
    default:
        return table->Get(EXPECTED_VALUE) == Boxed(saves.Load(key, ""));
    }
}
