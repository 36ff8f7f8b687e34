#pragma once

#include <string>

/// Fires on every n-th try, counting across runs. The configuration switches it on and gives the period.
class PeriodicRule {
public:
    static constexpr const char* USE_SUFFIX = "_IsUsing";
    static constexpr const char* PERIOD_SUFFIX = "_Period";
    static constexpr const char* COUNT_SUFFIX = "_Count";

    explicit PeriodicRule(const std::string& ruleName);

    bool Try();

private:
    std::string m_RuleName;
    int m_TryCount;
    int m_Period;
    bool m_UseRule;
};
