/*
 * Forwards touches to whichever touch state is current and holds the touchables that the states
 * share. A touch is dropped while there is no current state or the current one is not a
 * TouchState. SetCurrentState makes the switch and then tells the observers.
 */
#include "worldmap/touch/touch_context.h"

#include "worldmap/entities/components/touchable.h"
#include "worldmap/touch/touch_state.h"

void TouchContext::SetCurrentState(const StateKey& stateId) {
    // The base class switches first, so that the id sent below is the new state's. If no state is
    // current afterwards, nothing is sent.
    Context::SetCurrentState(stateId);
    if (m_CurrentState) {
        NotifyObservers(m_CurrentState->StateId().Text());
    }
}

// False for every id while no state is current.
bool TouchContext::IsIn(WorldMap::Touch::eStateId id) const {
    return m_CurrentState && m_CurrentState->StateId() == id;
}

void TouchContext::OnTouchBegan(const TouchEvent& touchEvent) {
    if (auto* state = m_CurrentState.As<TouchState>()) {
        state->OnTouchBegan(touchEvent);
    }
}

void TouchContext::OnTouchMove(const TouchEvent& touchEvent) {
    if (auto* state = m_CurrentState.As<TouchState>()) {
        state->OnTouchMove(touchEvent);
    }
}

void TouchContext::OnMoveThresholdExceeded(Vector3 lastWorldPosition, Vector3 newWorldPosition) {
    if (auto* state = m_CurrentState.As<TouchState>()) {
        state->OnMoveThresholdExceeded(lastWorldPosition, newWorldPosition);
    }
}

void TouchContext::OnTouchEnded(const TouchEvent& touchEvent) {
    if (auto* state = m_CurrentState.As<TouchState>()) {
        state->OnTouchEnded(touchEvent);
    }
}

Touchable* TouchContext::CurrentTouchable() const {
    return m_CurrentTouchable;
}

void TouchContext::SetCurrentTouchable(Touchable* touchable) {
    m_CurrentTouchable = touchable;
}

Touchable* TouchContext::LastTouchable() const {
    return m_LastTouchable;
}

void TouchContext::SetLastTouchable(Touchable* touchable) {
    m_LastTouchable = touchable;
}
