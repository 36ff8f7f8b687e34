#pragma once

#include "worldmap/gameflow/game_flow_context.h"

class CameraContext;
class MoveToPositionState;

/// A state of the map's game flow. Its id comes from the scene.
class GameFlowState : public State {
public:
    void Describe(Fields& fields) override;
    void AssignContext(Context& context) override;

protected:
    void OnCreate() override;
    void OnStart() override;

    /// The states ask the touch states for BLOCK_STATE or SELECTION_STATE.
    static void SetTouchState(std::string_view touchStateId);
    /// The camera is spoken for once the camera memory handles it, and while the tutorial runs.
    [[nodiscard]] static bool IsCameraReserved();
    static CameraContext& MapCameraContext();
    static MoveToPositionState& MoveState();
    /// On the spot, when `position` is empty.
    static void RequestCameraMove(std::optional<Vector3> position, std::optional<float> zoomRatio, float speed);

    std::string m_GameFlowStateId;
    Ref<GameFlowContext> m_GameFlowContext;
};
