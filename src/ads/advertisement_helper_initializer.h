#pragma once

#include "core/startup/module_initializer.h"

namespace Orvik::Advertisements {

class AdvertisementHelperSettings : public ModuleSettings {};

/// Started by the network's start-up chain once its configurations have arrived, not by the start-up list.
class AdvertisementHelperInitializer : public ModuleInitializerOf<AdvertisementHelperSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

} // namespace Orvik::Advertisements
