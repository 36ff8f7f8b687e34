/*
 * Helps the player match characters to the booths they wish for, on top of the general selection
 * behaviour. A touch stops the timer, halts a touchable walker and points out its booth with arrow
 * and beam; the release takes both away and starts the timer afresh. When the timer runs out with
 * the map running and no character in view, the nearest one becomes the target toward which the
 * base class's update moves the camera. On a touch the base class goes first, since it settles the
 * touched entity and state that the added steps read.
 */
#include "worldmap/touch/custom_selection_state.h"

#include "engine/scene/fields.h"
#include "input_ui/touch/touch_event.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/entities/movement/custom_move_to_point.h"
#include "worldmap/entities/walking/dynamic_entity_context.h"
#include "worldmap/gameflow/game_flow_manager.h"
#include "worldmap/touch/path_state.h"
#include "worldmap_inhabitants/booths/beam.h"
#include "worldmap_inhabitants/booths/mini_game_entity.h"
#include "worldmap_inhabitants/characters/character_entity.h"
#include "worldmap_inhabitants/characters/character_manager.h"
#include "worldmap_inhabitants/wishes/custom_wish_bubble.h"
#include "worldmap_inhabitants/wishes/gps_arrow.h"

#include <algorithm>

namespace {

std::vector<CharacterEntity*> Characters() {
    return EntityManager::Instance()->GetEntitiesOfType<CharacterEntity>();
}

bool IsMapRunning() {
    const Ref<GameFlowManager> flow = GameFlowManager::Instance();
    return flow && flow->Context().IsIn(WorldMap::GameFlow::eStateId::RUNNING_STATE);
}

} // namespace

void CustomSelectionState::Describe(Fields& fields) {
    SelectionState::Describe(fields);
    fields.Add("m_GPSArrow", m_GPSArrow);
}

// A timer that is already running keeps its count; otherwise it starts only if no character is in
// view at this moment.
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

    // Read after the base call, which has asked for the selected state, so the question of
    // touchability goes to whatever state the walker holds now.
    const DynamicEntityContext* walker = TouchedWalkerContext();
    const auto* state = walker != nullptr ? dynamic_cast<DynamicEntityState*>(walker->CurrentState()) : nullptr;
    auto* mover = dynamic_cast<CustomMoveToPoint*>(TouchedMover());
    if (state != nullptr && state->IsEntityTouchable() && mover != nullptr) {
        mover->SetIsSkipping(true);
        mover->StopMovement();
        SetGPSOnCharacter(Vector3(touchEvent.position, 0.0f), walker->GetEntity());
        ShowMiniGameActivityBeam(walker->GetEntity());
    }
}

void CustomSelectionState::OnMoveThresholdExceeded(Vector3 lastWorldPosition, Vector3 newWorldPosition) {
    SelectionState::OnMoveThresholdExceeded(lastWorldPosition, newWorldPosition);
    if (const auto* character = dynamic_cast<CharacterEntity*>(TouchedEntity())) {
        // Footprints take this colour as they are handed out, so it has to be set before the path
        // lays its first one.
        PathState::Of(*m_TouchContext).SetFootStepColor(character->FootStepColor());
    }
}

void CustomSelectionState::OnTouchEnded(const TouchEvent& touchEvent) {
    // Taken before the base call, which clears the current touchable; afterwards the entity whose
    // beam must go out could not be found through it.
    Entity* released = TouchedEntity();
    SelectionState::OnTouchEnded(touchEvent);
    m_NearestCharacterTimer.Restart();
    StopGPS();
    if (dynamic_cast<DynamicEntity*>(released) != nullptr && !CharacterManager::IsInstanceNull()) {
        CharacterManager::Instance().StopRelatedMiniGameBeam(*released);
    }
}

void CustomSelectionState::ShowMiniGameActivityBeam(Entity& entity) {
    // A missing bubble, a bubble of another kind and an activity that is no mini game all end as
    // null through the casts, and no beam shows.
    const auto* bubble = dynamic_cast<CustomWishBubble*>(entity.GetFirstEntityComponent<WishBubble>());
    auto* booth = bubble != nullptr ? dynamic_cast<MiniGameEntity*>(bubble->ActivityEntity()) : nullptr;
    if (booth != nullptr && booth->GetBeam() != nullptr) {
        booth->GetBeam()->Show();
    }
}

void CustomSelectionState::SetGPSOnCharacter(Vector3 touchPosition, Entity& entity) {
    const auto* bubble = dynamic_cast<CustomWishBubble*>(entity.GetFirstEntityComponent<WishBubble>());
    Entity* booth = bubble != nullptr ? bubble->ActivityEntity() : nullptr;
    if (booth != nullptr && m_GPSArrow) {
        m_GPSArrow->StartArrow(*booth);
    }
}

void CustomSelectionState::StopGPS() {
    if (m_GPSArrow) {
        m_GPSArrow->StopArrow();
    }
}

bool CustomSelectionState::ShouldCameraFollowEntity(const Entity* entity) const {
    const auto* character = dynamic_cast<const CharacterEntity*>(entity);
    const State* state = character != nullptr ? character->GetDynamicEntityContext().CurrentState() : nullptr;
    return state != nullptr && state->StateId() == eDynamicEntityStateId::WALK_STATE;
}

void CustomSelectionState::SetSelectedState() {
    // Must be read before the base call replaces the state, so that a dancer can go back to
    // dancing on release.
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
    if (!IsMapRunning() || IsCharacterInViewport()) {
        return;
    }
    const Vector2 lookAt = MapCameraContext().m_WorldLookAtPosition;
    const std::vector<CharacterEntity*> characters = Characters();
    // Distances are flat, leaving depth out. With no characters the search gives the end iterator,
    // so the flag goes false and the target stays as it was.
    const auto nearest = std::ranges::min_element(characters, {}, [&](const CharacterEntity* character) {
        return glm::distance(lookAt, Vector2(character->GetTransform().Position()));
    });
    m_ShouldMoveCameraToCharacter = nearest != characters.end();
    if (m_ShouldMoveCameraToCharacter) {
        m_TargetEntity = *nearest;
    }
}

bool CustomSelectionState::IsCharacterInViewport() const {
    return std::ranges::any_of(Characters(), [](const CharacterEntity* character) {
        const Vector3 seenAt = MapCamera().WorldToViewport(character->GetTransform().Position());
        // Only the character's own position counts, with the borders excluded: an x of 0.5 is in
        // view, an x of exactly 1.0 is not.
        return seenAt.x > 0.0f && seenAt.x < 1.0f && seenAt.y > 0.0f && seenAt.y < 1.0f;
    });
}
