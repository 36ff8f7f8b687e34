#pragma once

#include "worldmap/gameflow/game_flow_state.h"

/// The kit's intro: a camera clip, then free play.
class IntroState : public GameFlowState {
public:
    void Describe(Fields& fields) override;
    void OnBegin() override;
    void OnEnd() override;
    void UpdateState() override;
    StateKey GetNextStateId() override;

protected:
    void OnAnimationCompleted();

    std::string m_IntroClipName;
};

/// The game's intro: zooms in, then goes to the payoff, to the tutorial or to free play.
class CustomIntroState : public GameFlowState {
public:
    void OnBegin() override;

protected:
    void OnCreate() override;
};
