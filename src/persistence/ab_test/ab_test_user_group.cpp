#include "persistence/ab_test/ab_test_user_group.h"

#include <algorithm>

#include "core/extensions/array_list_extensions.h"
#include "core/extensions/hashtable_extensions.h"
#include "engine/base/strings.h"
#include "persistence/save/save_manager.h"

namespace {

constexpr const char* NAME = "Name";
constexpr const char* VARIANT = "Variant";
constexpr const char* CONFIGS = "Configs";

constexpr std::string_view NAME_SAVE_KEY = "ABTestUserGroupName";
constexpr std::string_view VARIANT_SAVE_KEY = "ABTestUserGroupVariant";
constexpr std::string_view CONFIGS_SAVE_KEY = "ABTestUserGroupConfigs";
constexpr std::string_view SAVE_KEYS[] = {NAME_SAVE_KEY, VARIANT_SAVE_KEY, CONFIGS_SAVE_KEY};

} // namespace

bool ABTestUserGroup::HasExistingData() {
    return std::ranges::all_of(SAVE_KEYS, [](auto key) { return SaveManager::Instance().ContainsEncryptedKey(key); });
}

ABTestUserGroup ABTestUserGroup::FromTable(const LooseTable& table) {
    const ListPtr configs = table.Get(CONFIGS).List();
    return ABTestUserGroup(HashtableExtensions::GetValue<std::string>(table, NAME),
                           HashtableExtensions::GetValue<std::string>(table, VARIANT),
                           ArrayListExtensions::ToList<std::string>(configs ? *configs : LooseList()));
}

ABTestUserGroup::ABTestUserGroup(std::string name, std::string variant, std::vector<std::string> configsAffected)
    : m_Name(std::move(name)), m_Variant(std::move(variant)), m_ConfigsAffected(std::move(configsAffected)) {
    for (const std::string_view key : SAVE_KEYS) {
        SaveManager::Instance().AddEncryptedKey(key);
    }
}

std::string ABTestUserGroup::JoinedConfigs() const {
    return Strings::Join(m_ConfigsAffected, ",");
}

TablePtr ABTestUserGroup::ToTable() const {
    return MakeTable({{NAME, m_Name},
                      {VARIANT, m_Variant},
                      {CONFIGS, LooseList(m_ConfigsAffected.begin(), m_ConfigsAffected.end())}});
}

void ABTestUserGroup::Load() {
    const SaveManager& saves = SaveManager::Instance();
    m_Name = saves.Load(NAME_SAVE_KEY, "");
    m_Variant = saves.Load(VARIANT_SAVE_KEY, "");
    m_ConfigsAffected = Strings::Split(saves.Load(CONFIGS_SAVE_KEY, ""), ',');
}

void ABTestUserGroup::Save() const {
    SaveManager& saves = SaveManager::Instance();
    saves.Save(NAME_SAVE_KEY, m_Name);
    saves.Save(VARIANT_SAVE_KEY, m_Variant);
    saves.Save(CONFIGS_SAVE_KEY, JoinedConfigs());
}

void ABTestUserGroup::ClearSavedData() {
    for (const std::string_view key : SAVE_KEYS) {
        SaveManager::Instance().Remove(key);
    }
    Load();
}
