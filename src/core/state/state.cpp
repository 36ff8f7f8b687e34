#include "core/state/state.h"

#include "core/state/context.h"
#include "engine/scene/fields.h"

void State::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_StateId", m_StateId);
    fields.Add("m_NextStateID", m_NextStateID);
}

Context* State::CurrentContext() const {
    return m_CurrentContext;
}

void State::SetCurrentContext(Context* context) {
    m_CurrentContext = context;
}

void State::AssignContext(Context& context) {
    SetCurrentContext(&context);
}

void State::OnBegin() {
    m_OnStateBegin(*this);
    m_IsRunning = true;
    m_IsDone = false;
}

void State::OnEnd() {
    m_IsRunning = false;
    // Emptied first: the callback may switch states, which ends this one again.
    std::exchange(OnStateDone, nullptr)();
}
