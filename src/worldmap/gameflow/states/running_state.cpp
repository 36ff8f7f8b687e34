/*
 * Runs free play on the world map. The base state switches on selection touches when it begins and
 * otherwise leaves the work to GameFlowState. The custom state also releases the characters and
 * restarts the inactivity timer, but skips both, along with the touch switch, while the tutorial
 * is active.
 */
#include "worldmap/gameflow/states/running_state.h"

#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/entities/walking/dynamic_entity_states.h"
#include "worldmap/sound/world_map_vo_controller.h"
#include "worldmap/tutorial/ftux_controller.h"
#include "worldmap_inhabitants/characters/character_entity.h"

namespace {

constexpr const char* MAIN_MENU_VIEW_NAME = "MainMenu";

} // namespace

void RunningState::OnBegin() {
    GameFlowState::OnBegin();
    SetTouchState("SELECTION_STATE");
}

void RunningState::OnEnd() {
    GameFlowState::OnEnd();
}

void RunningState::UpdateState() {
    GameFlowState::UpdateState();
}

StateKey RunningState::GetNextStateId() {
    return {};
}

void CustomRunningState::OnBegin() {
    if (FTUXController::IsActive()) {
        // The tutorial leaves the touches as it set them.
        GameFlowState::OnBegin(); // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    RunningState::OnBegin();
    ShowWishBubblesForAllCharacters();
    // The timer restarts only when a view other than the main menu is current. Without a flow
    // manager or a current view it is left alone.
    const FlowManager* flow = FlowManager::Find();
    if (flow != nullptr && flow->CurrentView() != nullptr &&
        flow->CurrentView()->Owner().Name() != MAIN_MENU_VIEW_NAME) {
        WorldMapVOController::InactivityTimer().Restart();
    }
}

void CustomRunningState::ShowWishBubblesForAllCharacters() {
    if (EntityManager::IsInstanceNull()) {
        return;
    }
    for (CharacterEntity* character : EntityManager::Instance()->GetEntitiesOfType<CharacterEntity>()) {
        // A character just seated in a ride would walk off with the seat.
        const State* state = character->GetDynamicEntityContext().CurrentState();
        // A character with no current state is released like the rest; only ACTIVITY_STATE holds
        // one back.
        if (state != nullptr && state->StateId() == eDynamicEntityStateId::ACTIVITY_STATE) {
            continue;
        }
        character->SetIsEntityBusy(false);
        character->SetPreviousState();
    }
}
