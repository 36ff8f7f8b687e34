/*
 * Keeps what opened the hub in per-app state; a read before the first write finds no state and
 * gives NONE.
 */
#include "engine/base/per_app.h"
#include "network/hub/orvik_network_hub_wrapper.h"

namespace Orvik::OrvikNetwork::Hub {

namespace {

struct TriggerState {
    eHubTrigger trigger = eHubTrigger::NONE;
};

} // namespace

eHubTrigger OrvikNetworkHubWrapper::HubTrigger() {
    const TriggerState* state = PerApp<TriggerState>::Find();
    return state ? state->trigger : eHubTrigger::NONE;
}

void OrvikNetworkHubWrapper::SetHubTrigger(eHubTrigger trigger) {
    PerApp<TriggerState>::Get().trigger = trigger;
}

} // namespace Orvik::OrvikNetwork::Hub
