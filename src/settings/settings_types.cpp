#include "settings/settings_types.h"

#include "engine/scene/type_registry.h"
#include "settings/user_preferences.h"

void RegisterSettingsTypes(TypeRegistry& types) {
    types.AddLaunchHook(&OrvikStudios::Settings::Configurations::UserPreferences::Load);
}
