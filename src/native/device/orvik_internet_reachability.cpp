/*
 * Keeps a yes-or-no internet state, fed by text messages from the native plug-in, and tells
 * listeners when it changes. Instance creates the component on demand, and OnCreate puts it in the
 * per-app slot and gives the plug-in the object's name to report to.
 */
#include "native/device/orvik_internet_reachability.h"

#include "engine/base/per_app.h"
#include "engine/platform/plugins.h"
#include "engine/scene/fields.h"

namespace {

constexpr PluginClass PLUGIN("com.NativeUtilities.NetworkReachability.NetworkReachability");

struct Slot {
    Ref<OrvikInternetReachability> instance;
};

} // namespace

OrvikInternetReachability& OrvikInternetReachability::Instance() {
    if (IsInstanceNull()) {
        // OnCreate fills the slot that is read below, so it must have run by the time AddComponent
        // returns.
        SceneObject::Create("OrvikInternetReachability").AddComponent<OrvikInternetReachability>();
    }
    return *PerApp<Slot>::Get().instance;
}

bool OrvikInternetReachability::IsInstanceNull() {
    const Slot* slot = PerApp<Slot>::Find();
    return slot == nullptr || !slot->instance;
}

eReachability OrvikInternetReachability::NetworkReachability() const {
    return DeviceFacts::Current().NetworkReachability();
}

void OrvikInternetReachability::InternetIsReachableCallback(std::string_view isReachable) {
    // Only the exact text "true" counts; "True" gives false.
    const bool value = isReachable == "true";
    // The new value is stored before the event is raised, so a listener that asks
    // IsInternetReachable already sees it. A second "true" in a row raises nothing.
    if (std::exchange(m_IsInternetReachable, value) != value) {
        m_ReachabilityChangedEvents.RaiseGuarded(value);
    }
}

void OrvikInternetReachability::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.AddMethod("InternetIsReachableCallback", this, &OrvikInternetReachability::InternetIsReachableCallback);
}

void OrvikInternetReachability::OnCreate() {
    if (IsInstanceNull()) {
        PerApp<Slot>::Get().instance = this;
    }
    Instance().Owner().KeepAcrossLoads();
    PLUGIN.Call("InitializeReachabilityWrapper", Owner().Name());
}

void OrvikInternetReachability::OnDestroy() {
    m_ReachabilityChangedEvents.Clear();
}
