/*
 * Creates the rating manager's single instance and reports success at once; the module counts as
 * initialized while that instance exists.
 */
#include "settings/rate_this_app/rate_this_app_initializer.h"

#include "settings/rate_this_app/rate_this_app_manager.h"

namespace OrvikStudios::RateThisApp {

void RateThisAppInitializer::InitializeModule() {
    RateThisAppManager::PrewarmInstance();
    OnSuccess();
}

bool RateThisAppInitializer::IsModuleInitialized() const {
    return !RateThisAppManager::IsInstanceNull();
}

} // namespace OrvikStudios::RateThisApp
