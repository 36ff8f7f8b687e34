/*
 * Adds the desktop's component types to the registry, then has each group of plug-ins register its
 * answers, so that one call sets up both.
 */
#include "desktop/desktop_types.h"

#include "desktop/desktop_movie_player.h"
#include "desktop/desktop_permissions.h"
#include "desktop/device_plugins.h"
#include "desktop/dialog_plugins.h"
#include "desktop/reachability_plugin.h"
#include "desktop/storage_plugins.h"
#include "desktop/store_plugins.h"
#include "desktop/system_alert.h"
#include "desktop/system_spinner.h"
#include "engine/scene/type_registry.h"

void RegisterDesktopTypes(TypeRegistry& types) {
    types.Add<SystemAlert, SystemSpinner, DesktopMoviePlayer>();
    InstallDevicePlugins();
    InstallDialogPlugins();
    InstallStoragePlugins();
    InstallStorePlugins();
    InstallReachabilityPlugin();
    DesktopPermissions::Install();
    // The movie player needs both steps: its type for the template that Play copies, and its
    // answers for the calls that lead there.
    DesktopMoviePlayer::Install();
}
