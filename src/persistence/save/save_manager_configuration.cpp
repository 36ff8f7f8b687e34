/*
 * Merges the override table of a JSON file into the one that SaveManager asks before its stores,
 * skipping entries with an empty key.
 */
#include "persistence/save/save_manager_configuration.h"

#include "core/extensions/hashtable_extensions.h"

void SaveManagerConfiguration::LoadFromJsonFile(const JSONFile& file) {
    const auto overrides =
        HashtableExtensions::GetValue<TablePtr>(file.Values(), Keys::SAVE_MANAGER_OVERRIDES, MakeTable());
    for (const auto& [key, value] : *overrides) {
        if (!key.empty()) {
            m_SaveManagerOverrides.Set(key, value);
        }
    }
}
