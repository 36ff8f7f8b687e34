#pragma once

#include <cstdint>
#include <string_view>

namespace Orvik::OrvikNetwork::Hub::Configurations {

/// How a list of apps moves on between showings.
namespace OrvikNetworkHubCycle {

enum class eType : int32_t { NoCycle = 0, SessionCycle = 1, ResumeCycle = 2 };

/// `NoCycle` for empty text and for a name of no kind; names match whatever their letter case.
eType CycleType(std::string_view text);

} // namespace OrvikNetworkHubCycle

} // namespace Orvik::OrvikNetwork::Hub::Configurations
