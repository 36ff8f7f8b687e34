#pragma once

#include <cstdint>

#include "engine/base/callback.h"

namespace Orvik::OrvikNetwork::Hub::Button {

/// Holds the button's status and tells the manager of every status set, also of one that does not change.
class OrvikNetworkHubButtonService {
public:
    enum class eOrvikNetworkHubButtonStatus : int32_t {
        UNKOWN = 0,
        DISPLAYED = 1,
        HIDDEN = 2,
        WILL_DISPLAY = 3,
        SLIDING_OUT = 4,
        SLIDING_IN = 5,
        ACTIVE = 6,
        IN_ACTIVE = 7,
        INTERNAL_ERROR = 8,
        NO_APP_ICONS_FOUND = 9,
        SWITCH_ICON = 10,
    };

    Callback<eOrvikNetworkHubButtonStatus> onHubButtonStatusChanged;

    [[nodiscard]] eOrvikNetworkHubButtonStatus CurrentStatus() const { return m_CurrentStatus; }
    void SetCurrentStatus(eOrvikNetworkHubButtonStatus status);

private:
    eOrvikNetworkHubButtonStatus m_CurrentStatus = eOrvikNetworkHubButtonStatus::UNKOWN;
};

using eOrvikNetworkHubButtonStatus = OrvikNetworkHubButtonService::eOrvikNetworkHubButtonStatus;

} // namespace Orvik::OrvikNetwork::Hub::Button
