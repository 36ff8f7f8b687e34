/*
 * Hands the module's settings to the hub button manager at startup and then reports success,
 * whether or not the manager was able to register itself.
 */
#include "network/hub/button/orvik_network_hub_button_initializer.h"

#include "engine/scene/fields.h"
#include "network/hub/button/orvik_network_hub_button_manager.h"

namespace Orvik::OrvikNetwork::Hub::Button {

void OrvikNetworkHubButtonSettings::Describe(Fields& fields) {
    ModuleSettings::Describe(fields);
    fields.Add("m_OverlayPrefabPath", m_OverlayPrefabPath);
    fields.Add("m_UseUnscaledTime", m_UseUnscaledTime);
}

void OrvikNetworkHubButtonInitializer::InitializeModule() {
    const std::string overlayPath = m_Settings ? m_Settings->OverlayPrefabPath() : std::string();
    OrvikNetworkHubButtonManager& manager = OrvikNetworkHubButtonManager::Instance();
    manager.Initialize(m_Settings && m_Settings->UseUnscaledTime());
    // Missing settings count as an empty path, and the manager's overlay path is then left
    // untouched.
    if (!overlayPath.empty()) {
        manager.SetCustomOverlayPath(overlayPath);
    }
    OnSuccess();
}

// Can stay false after a reported success, since the manager raises this flag only when it starts
// with internet.
bool OrvikNetworkHubButtonInitializer::IsModuleInitialized() const {
    return OrvikNetworkHubButtonManager::Initialized();
}

} // namespace Orvik::OrvikNetwork::Hub::Button
