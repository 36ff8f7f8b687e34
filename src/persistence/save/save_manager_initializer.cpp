/*
 * Brings up the save manager at startup: loads its stores, passes on the cloud push setting and
 * then signals success.
 */
#include "persistence/save/save_manager_initializer.h"

#include "persistence/save/save_manager.h"

void SaveManagerInitializer::InitializeModule() {
    SaveManager& saves = SaveManager::Instance();
    saves.Load();
    saves.SetAllowPushCloudValues(m_Settings->AllowPushCloudValues());
    OnSuccess();
}

bool SaveManagerInitializer::IsModuleInitialized() const {
    return !SaveManager::IsInstanceNull();
}
