#pragma once

#include "core/state/state.h"

/// A state machine whose states are components. It moves on by at most one state a frame, and stands still during the
/// global pause. It starts with no state: its owner sets the first.
class Context : public SubjectObserver {
public:
    void Describe(Fields& fields) override;

    State* CurrentState() const { return m_CurrentState; }
    const StateKey& PreviousStateId() const { return m_PreviousStateId; }

    /// Ends the current state, then begins that one. An unknown id leaves the context with no state.
    virtual void SetCurrentState(const StateKey& stateId);
    virtual void AssignContextToAllStates();
    virtual State* GetState(const StateKey& stateId) const;

    std::vector<Ref<State>> m_States;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    Ref<State> m_CurrentState;
    StateKey m_PreviousStateId;
};
