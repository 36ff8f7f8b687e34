/*
 * Presents a wish as a chain of callbacks. The character shows its wish for the first timer's
 * length, the camera moves out to take in the booth, the reported zoom-out starts the hint timer,
 * and the end of that timer sends the camera to the heroine. The end of this last move marks the
 * state done. UpdateState drives both timers, so the chain advances only while the state is being
 * updated.
 */
#include "worldmap/gameflow/states/new_wish_state.h"

#include "flow/minigames/minigame_manager.h"
#include "worldmap/camera/camera_context.h"
#include "worldmap/camera/states/move_to_position_state.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/entities/walking/dynamic_entity_states.h"
#include "worldmap/screen/world_map_manager.h"
#include "worldmap_inhabitants/booths/mini_game_entity.h"
#include "worldmap_inhabitants/characters/character_entity.h"

namespace {

constexpr const char* HEROINE_ID = "TDW";
constexpr float ZOOMED_IN = 0.0f;
constexpr float ZOOMED_OUT = 1.0f;

Entity* FindEntity(const std::string& entityId) {
    return EntityManager::IsInstanceNull() ? nullptr : EntityManager::Instance()->GetEntityById(entityId);
}

} // namespace

void NewWishState::OnStart() {
    GameFlowState::OnStart();
    m_HintTimer.m_OnDone = {this, &NewWishState::OnHintCompleted};
    m_ShowNewWish.m_OnDone = {this, &NewWishState::OnNewWishShowCompleted};
}

void NewWishState::OnBegin() {
    GameFlowState::OnBegin();
    m_CameraContext = &MapCameraContext();
    // The hint timer is started from here, and not from the end of the camera move.
    m_CameraContext->m_OnZoomOutDone = {this, &NewWishState::OnZoomOutCompleted};
    SetTouchState("BLOCK_STATE");

    // The conditional yields a temporary string, which the reference keeps alive until the
    // function ends.
    const std::string& characterId =
        MinigameManager::IsInstanceNull() ? std::string() : MinigameManager::Instance().CurrentCharacterEntityId();
    m_CurrentCharacter = dynamic_cast<CharacterEntity*>(FindEntity(characterId.empty() ? HEROINE_ID : characterId));
    if (!m_CurrentCharacter) {
        // Without a character there is nothing to present.
        m_IsDone = true;
        return;
    }
    m_CurrentCharacter->GetDynamicEntityContext().SetCurrentState(eDynamicEntityStateId::NEW_WISH_STATE);
    const std::optional<std::string> boothId = m_CurrentCharacter->GetWishActivityName();
    // Null when the character has no wish or its booth is not on the map; the presentation then
    // goes on without a hint.
    m_WishedActivity = boothId ? dynamic_cast<MiniGameEntity*>(FindEntity(*boothId)) : nullptr;
    m_CurrentCharacter->ShowCurrentWish();
    m_ShowNewWish.Start();
}

void NewWishState::UpdateState() {
    GameFlowState::UpdateState();
    m_HintTimer.Update();
    m_ShowNewWish.Update();
}

StateKey NewWishState::GetNextStateId() {
    return WorldMap::GameFlow::eStateId::RUNNING_STATE;
}

void NewWishState::OnNewWishShowCompleted() {
    if (!m_WishedActivity || !m_CurrentCharacter) {
        // Nothing to frame, so the move out and the hint are skipped and the camera goes straight
        // to the heroine.
        OnHintCompleted();
        return;
    }
    // Halfway between the two: a booth at x 10 and a character at x 2 give x 6.
    const Vector3 middle =
        (m_WishedActivity->GetTransform().Position() + m_CurrentCharacter->GetTransform().Position()) / 2.0f;
    MoveCameraToPosition(middle, ZOOMED_OUT, {});
    m_WishedActivity->ShowHint();
}

void NewWishState::OnZoomOutCompleted() {
    m_HintTimer.Start();
}

// Reached from the hint timer, or directly when there is no booth to show.
void NewWishState::OnHintCompleted() {
    if (Entity* heroine = FindEntity(HEROINE_ID)) {
        // The camera ends on the heroine even when another character made the wish.
        MoveCameraToPosition(heroine->GetTransform().Position(), ZOOMED_IN, {this, &NewWishState::OnZoomInCompleted});
    } else {
        // Without her no move would report its end, so the state is finished directly.
        OnZoomInCompleted();
    }
    if (m_WishedActivity) {
        m_WishedActivity->HideHint();
    }
}

void NewWishState::OnZoomInCompleted() {
    m_IsDone = true;
}

void NewWishState::MoveCameraToPosition(Vector3 position, float zoomRatio, Callback<> callback) {
    MoveToPositionState& move = MoveState();
    if (callback) {
        move.m_OnMovementDone = std::move(callback);
    }
    // The targets are written before the switch below, so that the move state has them when it
    // begins.
    move.SetTargetPosition(position);
    move.SetMoveSpeed(WorldMapManager::Instance()->CameraMoveSpeed());
    move.SetTargetZoomRatio(zoomRatio);
    MapCameraContext().SetCurrentState(WorldMap::Camera::eStateId::MOVETOPOSITION_STATE);
}
