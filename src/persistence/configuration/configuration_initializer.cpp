/*
 * Starts the configuration manager as a startup module and counts it as initialized once the
 * manager's instance exists.
 */
#include "persistence/configuration/configuration_initializer.h"

#include "persistence/configuration/configuration_manager.h"

void ConfigurationInitializer::InitializeModule() {
    ConfigurationManager::Instance().Initialize();
    OnSuccess();
}

bool ConfigurationInitializer::IsModuleInitialized() const {
    return !ConfigurationManager::IsInstanceNull();
}
