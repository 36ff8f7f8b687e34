/*
 * Keeps the map's game flow manager in a per-app slot, starts its context in LOADING_STATE and
 * tells which state the flow is in.
 */
#include "worldmap/gameflow/game_flow_manager.h"

#include "engine/base/per_app.h"
#include "engine/scene/fields.h"

bool GameFlowContext::IsIn(WorldMap::GameFlow::eStateId id) const {
    // False as long as no state has been set.
    return m_CurrentState && m_CurrentState->StateId() == id;
}

Ref<GameFlowManager> GameFlowManager::Instance() {
    return PerApp<Ref<GameFlowManager>>::Get();
}

void GameFlowManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Context", m_Context, Required);
}

void GameFlowManager::Initialize() {
    m_Context->SetCurrentState(WorldMap::GameFlow::eStateId::LOADING_STATE);
}

void GameFlowManager::OnCreate() {
    PerApp<Ref<GameFlowManager>>::Get() = this;
}

void GameFlowManager::OnDestroy() {
    Ref<GameFlowManager>& stored = PerApp<Ref<GameFlowManager>>::Get();
    // Another manager may have taken the slot since, and must stay registered.
    if (stored.Get() == this) {
        stored = nullptr;
    }
}
