/*
 * Stores the status before calling the single optional callback, so a listener reading
 * CurrentStatus sees the new value.
 */
#include "network/hub/button/orvik_network_hub_button_service.h"

namespace Orvik::OrvikNetwork::Hub::Button {

void OrvikNetworkHubButtonService::SetCurrentStatus(eOrvikNetworkHubButtonStatus status) {
    m_CurrentStatus = status;
    if (onHubButtonStatusChanged) {
        onHubButtonStatusChanged(status);
    }
}

} // namespace Orvik::OrvikNetwork::Hub::Button
