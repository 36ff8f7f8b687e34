#include "worldmap/touch/selection_state.h"

#include "worldmap/touch/touch_manager.h"

using WorldMap::Touch::eStateId;

void SelectionState::OnTouchBegan(const TouchEvent& /*touchEvent*/) {
    m_TouchContext->SetSendThresholdEvent(true);
    m_TouchContext->SetTouchThreshold(WorldMap::Touch::TouchManager::Instance()->CameraDragThreshold());
}

void SelectionState::OnMoveThresholdExceeded(Vector3 /*lastWorldPosition*/, Vector3 /*newWorldPosition*/) {
    FinishWith(eStateId::CAMERADRAG_STATE);
}

void SelectionState::OnTouchEnded(const TouchEvent& /*touchEvent*/) {
    FinishWith(eStateId::SELECTION_STATE);
}
