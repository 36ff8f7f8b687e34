#include "flow/minigames/periodic_rule.h"

#include "persistence/configuration/configuration_manager.h"
#include "persistence/save/save_manager.h"

PeriodicRule::PeriodicRule(const std::string& ruleName)
    : m_CountKey(ruleName + "_Count"),
      m_TryCount(SaveManager::Instance().Load(m_CountKey, 0)),
      m_Period(ConfigurationManager::Instance().GetIntValue(ruleName + "_Period", 0)),
      m_UseRule(ConfigurationManager::Instance().GetBoolValue(ruleName + "_IsUsing", false)) {}

bool PeriodicRule::Try() {
    if (!m_UseRule) {
        return false;
    }
    SaveManager::Instance().Save(m_CountKey, ++m_TryCount);
    return m_Period != 0 && m_TryCount % m_Period == 0;
}
