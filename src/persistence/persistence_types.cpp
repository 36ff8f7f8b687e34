/*
 * Hands the persistence classes and their settings to the registry it is given, grouped by
 * feature, and keeps no state of its own.
 */
#include "persistence/persistence_types.h"

#include "engine/scene/type_registry.h"
#include "persistence/ab_test/ab_test_initializer.h"
#include "persistence/cloud/cloud_initializer.h"
#include "persistence/cloud/cloud_keys.h"
#include "persistence/configuration/active_item_initializer.h"
#include "persistence/configuration/configuration_initializer.h"
#include "persistence/data_server/data_server_client.h"
#include "persistence/data_server/data_server_client_initializer.h"
#include "persistence/platform_cloud/cloud_storage_debug_buttons.h"
#include "persistence/save/save_manager.h"
#include "persistence/save/save_manager_initializer.h"

void RegisterPersistenceTypes(TypeRegistry& types) {
    types.Add<SaveManager, SaveManagerInitializer, SaveManagerSettings>();
    types.Add<DataServerClient, DataServerClientInitializer, DataServerClientSettings>();
    types.Add<ConfigurationInitializer, ConfigurationSettings, ActiveItemInitializer, ActiveItemSettings>();
    types.Add<ABTestInitializer, ABTestSettings>();
    types.Add<CloudInitializer, CloudSettings, CloudKeys>();
    // Both classes are needed, since a scene may hold either: the first is the empty one found in
    // older scenes, the second draws the button.
    types.Add<CloudStorageDebugButtons, OVCloudStorageDebugButtons>();
}
