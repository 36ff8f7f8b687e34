/*
 * Starts the achievements module: the encryption setting is passed on before PrewarmInstance,
 * because the manager heeds it only before its first use, and success is reported last.
 */
#include "goals/achievements/achievements_initializer.h"

#include "engine/scene/fields.h"
#include "goals/achievements/achievement_manager.h"

void AchievementsSettings::Describe(Fields& fields) {
    ModuleSettings::Describe(fields);
    fields.Add("IsEncryptionEnabled", IsEncryptionEnabled);
}

void AchievementsInitializer::InitializeModule() {
    AchievementManager::SetUseEncryptionSaving(m_Settings->IsEncryptionEnabled);
    AchievementManager::PrewarmInstance();
    OnSuccess();
}

bool AchievementsInitializer::IsModuleInitialized() const {
    return !AchievementManager::IsInstanceNull();
}
