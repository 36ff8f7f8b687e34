#include "core/state/context.h"

#include "core/pause/pause_manager.h"
#include "engine/scene/fields.h"

void Context::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_States", m_States);
}

void Context::SetCurrentState(const StateKey& stateId) {
    // The caller may have passed PreviousStateId itself, which is about to change.
    const StateKey wanted = stateId;
    if (State* ending = m_CurrentState) {
        ending->OnEnd();
        m_PreviousStateId = ending->StateId();
    }
    m_CurrentState = GetState(wanted);
    if (m_CurrentState) {
        m_CurrentState->OnBegin();
    }
}

void Context::AssignContextToAllStates() {
    std::erase_if(m_States, [](const Ref<State>& state) { return !state; });
    for (const Ref<State>& state : m_States) {
        state->AssignContext(*this);
    }
}

State* Context::GetState(const StateKey& stateId) const {
    if (stateId.IsEmpty()) {
        return nullptr;
    }
    for (const Ref<State>& state : m_States) {
        if (state && state->StateId() == stateId) {
            return state;
        }
    }
    return nullptr;
}

void Context::OnCreate() {
    AssignContextToAllStates();
}

void Context::OnUpdate() {
    if (!m_CurrentState || PauseManager::IsPaused()) {
        return;
    }
    if (m_CurrentState->IsDone()) {
        SetCurrentState(m_CurrentState->GetNextStateId());
    }
    if (m_CurrentState) {
        m_CurrentState->UpdateState();
    }
}

void Context::OnLateUpdate() {
    if (m_CurrentState && !PauseManager::IsPaused()) {
        m_CurrentState->LateUpdateState();
    }
}
