#include "native/native_types.h"

#include "engine/scene/type_registry.h"
#include "native/device/audio_route_listener.h"
#include "native/device/orvik_internet_reachability.h"
#include "native/utilities/native_popup_proxy.h"
#include "native/utilities/native_utilities_settings.h"

void RegisterNativeTypes(TypeRegistry& types) {
    types.Add<AudioRouteListener, OrvikInternetReachability>();
    types.Add<NativePopupProxy, NativeUtilitiesSettings>();
}
