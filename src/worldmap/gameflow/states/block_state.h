#pragma once

#include "worldmap/gameflow/game_flow_state.h"

namespace WorldMap::GameFlow {

/// Passed through in one frame on the way to RUNNING_STATE, which leaves touches blocked while the tutorial runs.
class BlockState : public GameFlowState {
public:
    void OnBegin() override;

protected:
    void OnCreate() override;
};

} // namespace WorldMap::GameFlow
