#include "desktop/desktop_types.h"

#include "desktop/desktop_permissions.h"
#include "desktop/device_plugins.h"
#include "desktop/reachability_plugin.h"
#include "desktop/storage_plugins.h"
#include "desktop/store_plugins.h"
#include "engine/scene/type_registry.h"

void RegisterDesktopTypes(TypeRegistry& types) {
    InstallDevicePlugins();
    InstallStoragePlugins();
    InstallStorePlugins();
    InstallReachabilityPlugin();
    DesktopPermissions::Install();
}
