#pragma once

#include "worldmap/gameflow/game_flow_state.h"

/// Free play: the child may select characters and draw paths. Only an explicit switch ends it.
class RunningState : public GameFlowState {
public:
    void OnBegin() override;
    void OnEnd() override;
    void UpdateState() override;
    StateKey GetNextStateId() override;
};

/// Outside the tutorial it frees every character and restarts the narrator's prompts.
class CustomRunningState : public RunningState {
public:
    void OnBegin() override;

protected:
    void ShowWishBubblesForAllCharacters();
};
