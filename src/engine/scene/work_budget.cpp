/*
 * Answers whether spread-out work may go on, by counting steps headless and by a deadline on the
 * clock otherwise; whichever optional is set picks the way, and with neither set there is no
 * limit.
 */
#include "engine/scene/work_budget.h"

#include "engine/scene/application.h"

#include <algorithm>

WorkBudget::WorkBudget(std::chrono::microseconds time, std::chrono::microseconds stepTime) {
    if (Application::Current().Options().isHeadless) {
        m_StepTime = std::max(stepTime, std::chrono::microseconds(1));
        // With 1000 µs and steps of 300 µs this gives 3 steps.
        m_StepsLeft = std::max<int64_t>(time / m_StepTime, 1);
    } else {
        m_Deadline = Clock::now() + time;
    }
}

WorkBudget WorkBudget::Unlimited() {
    return {};
}

void WorkBudget::Spend() {
    if (m_StepsLeft) {
        --*m_StepsLeft;
    }
}

void WorkBudget::Spend(std::chrono::microseconds counted) {
    if (m_StepsLeft) {
        *m_StepsLeft -= counted / m_StepTime;
    }
}

bool WorkBudget::HasTimeLeft() const {
    if (m_StepsLeft) {
        return *m_StepsLeft > 0;
    }
    return !m_Deadline || Clock::now() < *m_Deadline;
}
