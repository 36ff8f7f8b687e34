#pragma once

#include "worldmap/gameflow/game_flow_state.h"

/// Waits behind the main menu. The map screen sets `m_DontWait` whenever the child is on the map.
class MainMenuState : public GameFlowState {
public:
    void Describe(Fields& fields) override;
    void OnBegin() override;
    void OnEnd() override;

    bool m_DontWait = false;

protected:
    void OnCreate() override;

    void MoveCameraToPointOfInterest();
    /// The booth of the activity just played, else the character, else the heroine; null when none is on the map.
    [[nodiscard]] static SceneObject* GetPointOfInterest();
};
