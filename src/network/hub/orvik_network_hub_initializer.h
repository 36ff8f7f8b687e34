#pragma once

#include "core/startup/module_initializer.h"

/// Registers the hub with the advertisement facade and checks its render layer.
class OrvikNetworkHubInitializer : public ModuleInitializer {
public:
    static constexpr std::string_view HUB_LAYER_NAME = "OrvikNetworkHub";
    static constexpr int HUB_LAYER_INDEX = 31;

    static void CheckForHubLayer();

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};
