/*
 * Reads two lists of item names from a configuration and answers whether a name is on the inactive
 * one, from whatever the last load gave.
 */
#include "persistence/configuration/active_item_manager.h"

#include <algorithm>

#include "core/extensions/array_list_extensions.h"
#include "engine/base/per_app.h"

namespace {

std::vector<std::string> ReadNames(const JSONFile& file, std::string_view key) {
    const ListPtr list = file.GetObjectValue(key).List();
    return list ? ArrayListExtensions::ToList<std::string>(*list) : std::vector<std::string>();
}

} // namespace

void ActiveItemManagerConfiguration::LoadFromJsonFile(const JSONFile& jsonFile) {
    // Each load replaces both lists whole, and a key without a list leaves its vector empty.
    m_ActiveItems = ReadNames(jsonFile, "ACTIVE");
    m_InactiveItems = ReadNames(jsonFile, "INACTIVE");
}

ActiveItemManager& ActiveItemManager::Instance() {
    return PerApp<ActiveItemManager>::Get();
}

bool ActiveItemManager::IsInstanceNull() {
    return PerApp<ActiveItemManager>::Find() == nullptr;
}

void ActiveItemManager::Initialize() {
    if (!m_Configuration) {
        m_Configuration = DynamicConfiguration::Create<ActiveItemManagerConfiguration>();
        m_Configuration->Load();
    }
}

bool ActiveItemManager::IsInactive(std::string_view itemName) const {
    // Only the inactive list counts, so a name on both lists is inactive.
    return m_Configuration && std::ranges::count(m_Configuration->InactiveItems(), itemName) > 0;
}
