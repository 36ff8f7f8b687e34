/*
 * Starts the active item manager as a startup module and reports success once its Initialize call
 * returns.
 */
#include "persistence/configuration/active_item_initializer.h"

#include "persistence/configuration/active_item_manager.h"

void ActiveItemInitializer::InitializeModule() {
    ActiveItemManager::Instance().Initialize();
    OnSuccess();
}

bool ActiveItemInitializer::IsModuleInitialized() const {
    return !ActiveItemManager::IsInstanceNull();
}
