#pragma once

#include "core/startup/module_initializer.h"

namespace OrvikStudios::RateThisApp {

class RateThisAppSettings : public ModuleSettings {};

/// Makes the rating manager during start-up, so that it counts the first game loop.
class RateThisAppInitializer : public ModuleInitializerOf<RateThisAppSettings> {
protected:
    void InitializeModule() override;
    [[nodiscard]] bool IsModuleInitialized() const override;
};

} // namespace OrvikStudios::RateThisApp
