/*
 * Marks itself done as soon as it begins, with RUNNING_STATE set as the state to follow.
 */
#include "worldmap/gameflow/states/block_state.h"

namespace WorldMap::GameFlow {

void BlockState::OnCreate() {
    GameFlowState::OnCreate();
    m_NextStateID = eStateId::RUNNING_STATE;
}

void BlockState::OnBegin() {
    GameFlowState::OnBegin();
    m_NextStateID = eStateId::RUNNING_STATE;
    m_IsDone = true;
}

} // namespace WorldMap::GameFlow
