/*
 * Gathers the type registrations of the engine and the game's modules into one call that fills a
 * single registry. The caller owns the registry, and each module's function receives the same one
 * by reference, so their entries accumulate in it.
 */
#include "app/game_types.h"

#include "activities_creative/activities_creative_types.h"
#include "activities_party/activities_party_types.h"
#include "ads/ads_types.h"
#include "audio/audio_types.h"
#include "cooking/cooking_types.h"
#include "core/core_types.h"
#include "desktop/desktop_types.h"
#include "engine/engine_types.h"
#include "flow/flow_types.h"
#include "goals/goals_types.h"
#include "input_ui/input_ui_types.h"
#include "localization/localization_types.h"
#include "native/native_types.h"
#include "network/network_types.h"
#include "persistence/persistence_types.h"
#include "recipe_engine/recipe_engine_types.h"
#include "settings/settings_types.h"
#include "steps_finishing/steps_finishing_types.h"
#include "steps_preparation/steps_preparation_types.h"
#include "telemetry/telemetry_types.h"
#include "trays/trays_types.h"
#include "video/video_types.h"
#include "worldmap/worldmap_types.h"
#include "worldmap_inhabitants/worldmap_inhabitants_types.h"

// Engine types go in first, ahead of the modules built around them. The calls follow their own
// order, not the alphabetical one of the includes. A new module needs both its header above and a
// call here; with the include alone, the code compiles but this function leaves the module's types
// out of the registry.
void RegisterGameTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
    RegisterDesktopTypes(types);
    RegisterCoreTypes(types);
    RegisterAudioTypes(types);
    RegisterCookingTypes(types);
    RegisterStepsFinishingTypes(types);
    RegisterStepsPreparationTypes(types);
    RegisterNativeTypes(types);
    RegisterNetworkTypes(types);
    RegisterPersistenceTypes(types);
    RegisterFlowTypes(types);
    RegisterTraysTypes(types);
    RegisterInputUITypes(types);
    RegisterRecipeEngineTypes(types);
    RegisterActivitiesCreativeTypes(types);
    RegisterActivitiesPartyTypes(types);
    RegisterWorldMapInhabitantsTypes(types);
    RegisterLocalizationTypes(types);
    RegisterTelemetryTypes(types);
    RegisterWorldMapTypes(types);
    RegisterGoalsTypes(types);
    RegisterAdsTypes(types);
    RegisterSettingsTypes(types);
    RegisterVideoTypes(types);
}
