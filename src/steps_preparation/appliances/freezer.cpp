#include "steps_preparation/appliances/freezer.h"

void ImprovedFreezer::InitializeApplianceParameters() {
    m_CompletionRatioDecrementStep = IMPROVED_DECREMENT_PER_TAP;
    m_CompletionRatioIncrementStep = IMPROVED_INCREMENT_PER_TAP;
    // One tap fills more than the whole good band: a tap stops just short of the fail band, so that tapping on keeps
    // the good band and wins, where it would otherwise fail from anywhere but nearly empty.
    m_TapFillLimit = m_FailStateStartThreshold - TAP_FILL_MARGIN;
}
