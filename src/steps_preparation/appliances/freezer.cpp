#include "steps_preparation/appliances/freezer.h"

void ImprovedFreezer::InitializeApplianceParameters() {
    m_CompletionRatioDecrementStep = IMPROVED_DECREMENT_PER_TAP;
    m_CompletionRatioIncrementStep = IMPROVED_INCREMENT_PER_TAP;
}
