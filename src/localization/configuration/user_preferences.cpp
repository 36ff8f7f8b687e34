/*
 * Keeps the preferred locale in the save data as its tag and parses it again on each read.
 */
#include "localization/configuration/user_preferences.h"

#include "persistence/save/save_manager.h"

namespace Orvik::Localization::Configurations::UserPreferences {

namespace {

// Choices already saved are found by this exact key, so changing it would lose them.
constexpr std::string_view PREFERRED_LOCALE = "Orvik.Localization.Configurations.UserPreferences.PreferredLocale";

} // namespace

std::optional<Locale> PreferredLocale() {
    const SaveManager* saves = SaveManager::Find();
    return saves != nullptr ? Locale::Parse(saves->Load(PREFERRED_LOCALE, "")) : std::nullopt;
}

void SetPreferredLocale(const std::optional<Locale>& locale) {
    if (SaveManager* saves = SaveManager::Find()) {
        saves->Save(PREFERRED_LOCALE, locale ? locale->ID() : "");
    }
}

} // namespace Orvik::Localization::Configurations::UserPreferences
