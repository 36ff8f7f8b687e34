#include "worldmap/touch/custom_selection_state.h"

#include "core/pause/pause_manager.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/entities/movement/custom_move_to_point.h"
#include "worldmap/entities/walking/dynamic_entity_context.h"
#include "worldmap/entities/walking/walker.h"
#include "worldmap/touch/path_state.h"

#include <algorithm>

namespace {

std::vector<Walker*> Characters() {
    return EntityManager::Instance()->GetEntitiesOfType<Walker>();
}

} // namespace

void CustomSelectionState::OnBegin() {
    SelectionState::OnBegin();
    m_NearestCharacterTimer.m_OnDone = {this, &CustomSelectionState::FindClosestCharacter};
    if (!m_NearestCharacterTimer.IsStarted() && !IsCharacterInViewport()) {
        m_NearestCharacterTimer.Start();
    }
}

void CustomSelectionState::OnTouchBegan(const TouchEvent& touchEvent) {
    SelectionState::OnTouchBegan(touchEvent);
    m_NearestCharacterTimer.Stop();

    const DynamicEntityContext* walker = TouchedWalkerContext();
    const auto* state = walker != nullptr ? dynamic_cast<DynamicEntityState*>(walker->CurrentState()) : nullptr;
    auto* mover = dynamic_cast<CustomMoveToPoint*>(TouchedMover());
    if (state != nullptr && state->IsEntityTouchable() && mover != nullptr) {
        mover->SetIsSkipping(true);
        mover->StopMovement();
    }
}

void CustomSelectionState::OnMoveThresholdExceeded(Vector3 lastWorldPosition, Vector3 newWorldPosition) {
    SelectionState::OnMoveThresholdExceeded(lastWorldPosition, newWorldPosition);
    if (const auto* character = dynamic_cast<Walker*>(TouchedEntity())) {
        PathState::Of(*m_TouchContext).SetFootStepColor(character->FootStepColor());
    }
}

void CustomSelectionState::OnTouchEnded(const TouchEvent& touchEvent) {
    SelectionState::OnTouchEnded(touchEvent);
    m_NearestCharacterTimer.Restart();
}

bool CustomSelectionState::ShouldCameraFollowEntity(const Entity* entity) const {
    const auto* character = dynamic_cast<const Walker*>(entity);
    const State* state = character != nullptr ? character->GetDynamicEntityContext().CurrentState() : nullptr;
    return state != nullptr && state->StateId() == eDynamicEntityStateId::WALK_STATE;
}

void CustomSelectionState::SetSelectedState() {
    const State* state = TouchedWalkerContext()->CurrentState();
    m_LastEntityState = state != nullptr ? state->StateId() : StateKey();
    SelectionState::SetSelectedState();
}

void CustomSelectionState::SetUnSelectedState() {
    if (m_LastEntityState == eDynamicEntityStateId::DANCING_STATE) {
        TouchedWalkerContext()->SetCurrentState(m_LastEntityState);
    } else {
        SelectionState::SetUnSelectedState();
    }
}

void CustomSelectionState::FindClosestCharacter() {
    if (PauseManager::IsPaused() || IsCharacterInViewport()) {
        return;
    }
    const Vector2 lookAt = MapCameraContext().m_WorldLookAtPosition;
    const std::vector<Walker*> characters = Characters();
    const auto nearest = std::ranges::min_element(characters, {}, [&](const Walker* character) {
        return glm::distance(lookAt, Vector2(character->GetTransform().Position()));
    });
    m_ShouldMoveCameraToCharacter = nearest != characters.end();
    if (m_ShouldMoveCameraToCharacter) {
        m_TargetEntity = *nearest;
    }
}

bool CustomSelectionState::IsCharacterInViewport() const {
    return std::ranges::any_of(Characters(), [](const Walker* character) {
        const Vector3 seenAt = MapCamera().WorldToViewport(character->GetTransform().Position());
        return seenAt.x > 0.0f && seenAt.x < 1.0f && seenAt.y > 0.0f && seenAt.y < 1.0f;
    });
}
