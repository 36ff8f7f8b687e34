#include "worldmap/touch/waiting_states.h"

#include "input_ui/touch/touch_manager.h"
#include "worldmap/tutorial/ftux_controller.h"

namespace WorldMap::Touch {

void LoadingState::OnBegin() {
    TouchState::OnBegin();
    FinishWith(eStateId::SELECTION_STATE);
}

void CustomLoadingState::OnBegin() {
    LoadingState::OnBegin();
    if (FTUXController::IsActive()) {
        m_NextStateID = eStateId::BLOCK_STATE;
    }
}

void BlockState::OnBegin() {
    TouchState::OnBegin();
    ::TouchManager::Instance().CancelAllTouches();
}

void BlockState::OnEnd() {
    TouchState::OnEnd();
    ::TouchManager::Instance().CancelAllTouches();
}

} // namespace WorldMap::Touch
