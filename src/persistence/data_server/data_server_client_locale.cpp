/*
 * Checks country codes against the data-protection list, and keeps the last known codes in memory
 * and in the save.
 */
#include "persistence/data_server/data_server_client_locale.h"

#include <algorithm>

#include "persistence/save/save_manager.h"

namespace {

std::string OrUnknown(std::string_view code) {
    return std::string(code.empty() ? CountryCodes::UNKNOWN : code);
}

} // namespace

bool DataServerClientLocale::IsGdprComplianceRequired(std::string_view countryCode) {
    // The match is exact: "DE" is found, "de" and "XX" are not.
    return std::ranges::count(CountryCodes::GDPR, countryCode) > 0;
}

bool DataServerClientLocale::IsGdprComplianceRequired(const std::vector<std::string>& countryCodes) {
    return std::ranges::any_of(countryCodes, [](std::string_view code) { return IsGdprComplianceRequired(code); });
}

const std::string& DataServerClientLocale::SavedCode::Get() {
    // An unknown code is looked up again on each call, so a SaveManager that appears later can
    // still supply it.
    if (held.empty() || held == CountryCodes::UNKNOWN) {
        const SaveManager* saves = SaveManager::Find();
        held = OrUnknown(saves != nullptr ? saves->Load(saveKey, "") : "");
    }
    return held;
}

void DataServerClientLocale::SavedCode::Set(std::string_view value) {
    const std::string code = OrUnknown(value);
    SaveManager* saves = SaveManager::Find();
    // The new code is held even without a SaveManager; an unchanged one is not saved again.
    if (std::exchange(held, code) != code && saves != nullptr) {
        saves->Save(saveKey, code);
    }
}
