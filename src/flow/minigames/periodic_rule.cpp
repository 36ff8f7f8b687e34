/*
 * Decides whether a try fires by testing a saved count against a configured period.
 */
#include "flow/minigames/periodic_rule.h"

#include "persistence/configuration/configuration_manager.h"
#include "persistence/save/save_manager.h"

PeriodicRule::PeriodicRule(const std::string& ruleName)
    : m_RuleName(ruleName),
      m_TryCount(SaveManager::Instance().Load(ruleName + COUNT_SUFFIX, 0)),
      m_Period(ConfigurationManager::Instance().GetIntValue(ruleName + PERIOD_SUFFIX, 0)),
      m_UseRule(ConfigurationManager::Instance().GetBoolValue(ruleName + USE_SUFFIX, false)) {}

bool PeriodicRule::Try() {
    // While the rule is off, tries are not counted either.
    if (!m_UseRule) {
        return false;
    }
    SaveManager::Instance().Save(m_RuleName + COUNT_SUFFIX, ++m_TryCount);
    // A period of 3 fires on counts 3, 6 and 9; 0 never fires, and testing it first avoids
    // dividing by zero.
    return m_Period != 0 && m_TryCount % m_Period == 0;
}
