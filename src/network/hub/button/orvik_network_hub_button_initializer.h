/*
 * Declares the hub button module's settings and the initializer that passes them to the manager
 * when the module starts.
 */
#pragma once

#include <string>

#include "core/startup/module_initializer.h"
#include "core/startup/module_settings.h"

namespace Orvik::OrvikNetwork::Hub::Button {

class OrvikNetworkHubButtonSettings : public ModuleSettings {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const std::string& OverlayPrefabPath() const { return m_OverlayPrefabPath; }
    [[nodiscard]] bool UseUnscaledTime() const { return m_UseUnscaledTime; }

    // Empty means that no custom overlay path is handed to the manager.
    std::string m_OverlayPrefabPath;
    // Chooses the clock of the timer that brings the button back after a finished tap.
    bool m_UseUnscaledTime = false;
};

/// Starts the hub button manager; offline it registers nothing, and still reports success.
class OrvikNetworkHubButtonInitializer : public ModuleInitializerOf<OrvikNetworkHubButtonSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

} // namespace Orvik::OrvikNetwork::Hub::Button
