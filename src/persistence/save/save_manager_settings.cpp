/*
 * Looks up the current save settings and lists their fields by name, after those of the base
 * class.
 */
#include "persistence/save/save_manager_settings.h"

#include "core/startup/framework_settings.h"
#include "engine/scene/fields.h"

std::shared_ptr<SaveManagerSettings> SaveManagerSettings::Current() {
    return FrameworkSettings::GetOrDefault<SaveManagerSettings>();
}

void SaveManagerSettings::Describe(Fields& fields) {
    ModuleSettings::Describe(fields);
    fields.Add("m_AllowPushCloudValues", m_AllowPushCloudValues);
    // Each pair of salts is listed as two separate strings, and each name must stay matched to its
    // own half.
    fields.Add("m_SignedFileSaltPrefix", m_SignedFileSalts.prefix);
    fields.Add("m_SignedFileSaltSuffix", m_SignedFileSalts.suffix);
    fields.Add("m_PreferenceSaltPrefix", m_PreferenceSalts.prefix);
    fields.Add("m_PreferenceSaltSuffix", m_PreferenceSalts.suffix);
}
