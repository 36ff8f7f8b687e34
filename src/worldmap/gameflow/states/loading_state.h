#pragma once

#include "worldmap/gameflow/game_flow_state.h"

namespace WorldMap::GameFlow {

/// Blocks touches and gives every entity its saved record. The map screen marks it done once it has opened.
class LoadingState : public GameFlowState {
public:
    void OnBegin() override;
    void OnEnd() override;
    void UpdateState() override;
    StateKey GetNextStateId() override;
};

/// The game's loading: it clears what an activity left behind, and goes on to the main menu.
class CustomLoadingState : public LoadingState {
public:
    StateKey GetNextStateId() override;

protected:
    void OnCreate() override;

    void DestroyRemainingRecipeItems();
};

} // namespace WorldMap::GameFlow
