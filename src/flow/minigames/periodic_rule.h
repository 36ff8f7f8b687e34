#pragma once

#include <string>

/// Fires on every n-th try, counting across runs. The configuration switches it on and gives the period.
class PeriodicRule {
public:
    explicit PeriodicRule(const std::string& ruleName);

    bool Try();

private:
    std::string m_CountKey;
    int m_TryCount;
    int m_Period;
    bool m_UseRule;
};
