#pragma once

#include "core/timing/timer.h"
#include "worldmap/gameflow/game_flow_state.h"

class CharacterEntity;
class MiniGameEntity;

/// Presents the current character's new wish: the camera takes in the booth, hints at it, and comes back.
class NewWishState : public GameFlowState {
public:
    static constexpr float HINT_SECONDS = 3.0f;
    static constexpr float SHOW_NEW_WISH_SECONDS = 2.0f;

    void OnBegin() override;
    void UpdateState() override;
    StateKey GetNextStateId() override;

protected:
    void OnStart() override;

    void OnNewWishShowCompleted();
    void OnZoomOutCompleted();
    void OnHintCompleted();
    void OnZoomInCompleted();
    void MoveCameraToPosition(Vector3 position, float zoomRatio, Callback<> callback);

    Ref<CameraContext> m_CameraContext;
    Timer m_HintTimer{HINT_SECONDS};
    Timer m_ShowNewWish{SHOW_NEW_WISH_SECONDS};
    Ref<CharacterEntity> m_CurrentCharacter;
    Ref<MiniGameEntity> m_WishedActivity;
};
