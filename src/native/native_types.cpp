/*
 * Makes the native module's scene types known to the engine's type registry through a single
 * function. The groups follow the area each type belongs to: device, utilities, attribution and
 * deep links, launch and permissions, web view.
 */
#include "native/native_types.h"

#include "engine/scene/type_registry.h"
#include "native/deep_links/deep_link_manager.h"
#include "native/device/audio_route_listener.h"
#include "native/device/internal_device_text.h"
#include "native/device/orvik_internet_reachability.h"
#include "native/launch/obb_downloader.h"
#include "native/launch/obb_downloader_view.h"
#include "native/permissions/permissions_guide.h"
#include "native/utilities/native_utilities_initializer.h"
#include "native/utilities/search_ad_attribution_details_listener.h"
#include "native/web_view/native_web_view_configuration.h"
#include "native/web_view/native_web_view_manager.h"

using OrvikStudios::Utilities::DeepLinks::DeepLinkManager;

// A new component or settings class of this module has to be added here too, or this call will not
// register it.
void RegisterNativeTypes(TypeRegistry& types) {
    types.Add<AudioRouteListener, OrvikInternetReachability, InternalDeviceText>();
    types.Add<NativeUtilitiesInitializer, NativeUtilitiesSettings, NativePopupProxy>();
    types.Add<SearchAdAttributionDetailsListener, DeepLinkManager>();
    types.Add<OBBDownloader, OBBDownloaderView, PermissionsGuide>();
    types.Add<NativeWebViewManager, NativeWebViewConfiguration>();
}
