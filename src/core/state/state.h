#pragma once

#include "core/observer/subject_observer.h"
#include "core/state/state_key.h"

class Context;

/// One state of a `Context`. It sets `IsDone` to be left, at the next frame, for the state of `GetNextStateId`.
class State : public SubjectObserver {
public:
    void Describe(Fields& fields) override;

    const StateKey& StateId() const { return m_StateId; }
    void SetStateId(StateKey id) { m_StateId = std::move(id); }
    const StateKey& NextStateID() const { return m_NextStateID; }
    void SetNextStateID(StateKey id) { m_NextStateID = std::move(id); }
    bool IsDone() const { return m_IsDone; }
    void SetIsDone(bool isDone) { m_IsDone = isDone; }
    bool IsRunning() const { return m_IsRunning; }

    /// A subclass may narrow the result.
    virtual Context* CurrentContext() const;
    virtual void SetCurrentContext(Context* context);
    virtual void AssignContext(Context& context);

    virtual void OnBegin();
    virtual void OnEnd();
    virtual void UpdateState() {}
    virtual void LateUpdateState() {}
    virtual StateKey GetNextStateId() { return m_NextStateID; }

    /// Called each time the state begins, before `IsDone` is cleared.
    Callback<State&> m_OnStateBegin;
    /// Called at the state's next end only.
    Callback<> OnStateDone;

protected:
    bool m_IsRunning = false;
    bool m_IsDone = false;
    Ref<Context> m_CurrentContext;
    StateKey m_NextStateID;
    StateKey m_StateId;
};
