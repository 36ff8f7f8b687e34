/*
 * Registers the localization settings and the initializer that works with them as a pair.
 */
#include "localization/localization_types.h"

#include "engine/scene/type_registry.h"
#include "localization/localization_initializer.h"

void RegisterLocalizationTypes(TypeRegistry& types) {
    types.Add<LocalizationSettings, LocalizationInitializer>();
}
