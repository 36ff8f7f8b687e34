#include "worldmap/gameflow/states/payoff_state.h"

#include "audio/narrators/vo_constants.h"
#include "core/logging/deorvik.h"
#include "engine/base/enum_names.h"
#include "engine/base/type_name.h"
#include "engine/render/texture.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/tutorial/ftux_controller.h"
#include "worldmap_inhabitants/characters/character_manager.h"
#include "worldmap_inhabitants/progression/progression_component.h"

using WorldMap::GameFlow::eStateId;

namespace {

/// The camera's way back from the ride that the payoff framed, with a margin.
constexpr float SECONDS_BEFORE_VIEW_AT_REST = 1.5f;

/// The payoff draws the rides, and the booths and characters round them, close up, which their sheets would otherwise
/// be held at for as long as the map stays open: each is read again at the detail that the map at rest draws it at.
void SettleDetailDrawnClose() {
    Texture::SettleEveryDetailAfter(SECONDS_BEFORE_VIEW_AT_REST);
}

} // namespace

template <class T>
T* PayoffState::GetProgressionComponent(WorldMap::eMiniGameId miniGameId) const {
    const std::string id = EnumName(miniGameId);
    if (!EntityManager::IsInstanceNull()) {
        for (T* step : EntityManager::Instance()->GetEntitiesComponentsByType<T>()) {
            if (step->MiniGameId() == id) {
                return step;
            }
        }
    }
    Deorvik::LogError(
        fmt::format("**PayoffState::GetProgressionComponent: the map has no {} step for {}", ShortTypeName<T>(), id));
    return nullptr;
}

void PayoffState::OnBegin() {
    GameFlowState::OnBegin();
    SetTouchState("BLOCK_STATE");
    InitProgressionSequence();
    PlayNextProgressionSequence();
}

void PayoffState::OnEnd() {
    GameFlowState::OnEnd();
}

void PayoffState::UpdateState() {
    GameFlowState::UpdateState();
}

StateKey PayoffState::GetNextStateId() {
    return eStateId::RUNNING_STATE;
}

void PayoffState::InitProgressionSequence() {
    for (const Ref<ProgressionComponent>& step : m_ProgressionSequence) {
        if (step) {
            step->OnProgressionCompleted.Remove(this, &PayoffState::OnProgressionCompleted);
        }
    }
    m_ProgressionSequence.clear();
    // A step missing from the map is passed over, so that the payoff cannot hold the map blocked.
    for (ProgressionComponent* step :
         {static_cast<ProgressionComponent*>(GetProgressionComponent<Payoff>(m_MiniGameId)),
          static_cast<ProgressionComponent*>(GetProgressionComponent<ProgressionMeter>(m_MiniGameId)),
          static_cast<ProgressionComponent*>(GetProgressionComponent<Reward>(m_MiniGameId))}) {
        if (step != nullptr) {
            AddProgressionToSequence(*step);
        }
    }
}

void PayoffState::AddProgressionToSequence(ProgressionComponent& component) {
    component.OnProgressionCompleted.Add(this, &PayoffState::OnProgressionCompleted);
    m_ProgressionSequence.emplace_back(&component);
}

void PayoffState::PlayNextProgressionSequence() {
    if (!m_ProgressionSequence.empty() && m_ProgressionSequence.front() &&
        m_ProgressionSequence.front()->HasRequirementBeenFilled()) {
        // Held, as the step may complete within the call.
        const Ref<ProgressionComponent> step = m_ProgressionSequence.front();
        step->PlayProgressionSequence();
        return;
    }
    m_IsDone = true;
}

void PayoffState::OnProgressionCompleted(ProgressionComponent& sender) {
    sender.OnProgressionCompleted.Remove(this, &PayoffState::OnProgressionCompleted);
    std::erase(m_ProgressionSequence, Ref(&sender));
    PlayNextProgressionSequence();
}

void CustomPayoffState::OnBegin() {
    PayoffState::OnBegin();
    if (!CharacterManager::IsInstanceNull()) {
        CharacterManager::Instance().SetAllCharactersState(eDynamicEntityStateId::IDLE_DISABLED_STATE);
    }
    m_NextAfterPayoff = FTUXController::IsActive() ? eStateId::BLOCK_STATE : eStateId::RUNNING_STATE;
}

StateKey CustomPayoffState::GetNextStateId() {
    return m_NextAfterPayoff;
}

void CustomPayoffState::OnEnd() {
    PayoffState::OnEnd();
    const Event<> handlers = OnPayoffComplete;
    OnPayoffComplete.Clear();
    handlers.Raise();
    m_IsDone = true;
    SettleDetailDrawnClose();
    if (m_MiniGameId == WorldMap::eMiniGameId::RAINBOW_SLUSH || m_MiniGameId == WorldMap::eMiniGameId::CAKE) {
        VOController::Instance().PlayVO(VOConstants::WorldMap_CakeSlush);
    }
}
