/*
 * Turns the text of a cycle kind into its enum value by walking a fixed table, so "sessioncycle"
 * gives SessionCycle.
 */
#include "network/hub/configurations/orvik_network_hub_cycle.h"

#include "engine/base/strings.h"

#include <array>
#include <string>

namespace Orvik::OrvikNetwork::Hub::Configurations {

namespace {

struct CycleName {
    std::string_view name;
    OrvikNetworkHubCycle::eType type;
};

// A kind needs a row here to be recognised; without one its name falls through to NoCycle.
constexpr std::array<CycleName, 3> CYCLE_NAMES = {{
    {"NoCycle", OrvikNetworkHubCycle::eType::NoCycle},
    {"SessionCycle", OrvikNetworkHubCycle::eType::SessionCycle},
    {"ResumeCycle", OrvikNetworkHubCycle::eType::ResumeCycle},
}};

} // namespace

OrvikNetworkHubCycle::eType OrvikNetworkHubCycle::CycleType(std::string_view text) {
    for (const CycleName& entry : CYCLE_NAMES) {
        if (Strings::EqualsIgnoringCase(entry.name, text)) {
            return entry.type;
        }
    }
    return eType::NoCycle;
}

} // namespace Orvik::OrvikNetwork::Hub::Configurations
