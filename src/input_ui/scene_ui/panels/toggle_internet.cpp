/*
 * Registers for reachability changes and applies the current state at once, as the callback
 * reports only later changes. OnDestroy unregisters the same callback, unless the reachability
 * instance is already gone.
 */
#include "input_ui/scene_ui/panels/toggle_internet.h"

#include "native/device/orvik_internet_reachability.h"

void ToggleInternet::OnCreate() {
    OrvikInternetReachability& reachability = OrvikInternetReachability::Instance();
    reachability.RegisterCallback({this, &ToggleInternet::OnReachabilityChanged});
    OnReachabilityChanged(reachability.IsInternetReachable());
}

void ToggleInternet::OnDestroy() {
    if (!OrvikInternetReachability::IsInstanceNull()) {
        OrvikInternetReachability::Instance().UnRegisterCallback({this, &ToggleInternet::OnReachabilityChanged});
    }
}
