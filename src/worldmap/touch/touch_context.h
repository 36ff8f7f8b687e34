#pragma once

#include "core/state/context.h"
#include "engine/math/vectors.h"

class Touchable;
struct TouchEvent;

namespace WorldMap::Touch {

enum class eStateId { CAMERADRAG_STATE, SELECTION_STATE, PATH_STATE, LOADING_STATE, BLOCK_STATE, PINCHZOOM_STATE };

} // namespace WorldMap::Touch

/// Passes the fingers on the map to the current touch state. Observers get the id text of each state that begins.
class TouchContext : public Context {
public:
    void SetCurrentState(const StateKey& stateId) override;
    [[nodiscard]] bool IsIn(WorldMap::Touch::eStateId id) const;

    virtual void OnTouchBegan(const TouchEvent& touchEvent);
    virtual void OnTouchMove(const TouchEvent& touchEvent);
    virtual void OnMoveThresholdExceeded(Vector3 lastWorldPosition, Vector3 newWorldPosition);
    virtual void OnTouchEnded(const TouchEvent& touchEvent);

    /// How far a finger must move, in world units, between two threshold events.
    [[nodiscard]] float TouchThreshold() const { return m_TouchThreshold; }
    void SetTouchThreshold(float distance) { m_TouchThreshold = distance; }
    [[nodiscard]] bool SendThresholdEvent() const { return m_SendThresholdEvent; }
    void SetSendThresholdEvent(bool isSent) { m_SendThresholdEvent = isSent; }

    /// What the finger came down on; null on empty ground.
    [[nodiscard]] Touchable* CurrentTouchable() const;
    void SetCurrentTouchable(Touchable* touchable);
    [[nodiscard]] Touchable* LastTouchable() const;
    void SetLastTouchable(Touchable* touchable);

private:
    Ref<Touchable> m_CurrentTouchable;
    Ref<Touchable> m_LastTouchable;
    float m_TouchThreshold = 0.0f;
    bool m_SendThresholdEvent = true;
};
