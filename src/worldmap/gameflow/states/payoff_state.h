#pragma once

#include "core/state/mini_game_id.h"
#include "worldmap/gameflow/game_flow_state.h"

class ProgressionComponent;

/// Plays the finished activity's payoff, meter step and reward step, each after the previous one reports done.
class PayoffState : public GameFlowState {
public:
    void OnBegin() override;
    void OnEnd() override;
    void UpdateState() override;
    StateKey GetNextStateId() override;

    [[nodiscard]] WorldMap::eMiniGameId MiniGameId() const { return m_MiniGameId; }
    void SetMiniGameId(WorldMap::eMiniGameId id) { m_MiniGameId = id; }

protected:
    void InitProgressionSequence();
    void AddProgressionToSequence(ProgressionComponent& component);
    void PlayNextProgressionSequence();
    void OnProgressionCompleted(ProgressionComponent& sender);

    /// The first registered step of kind T for that activity; null, with an error logged, when the map has none.
    template <class T>
    [[nodiscard]] T* GetProgressionComponent(WorldMap::eMiniGameId miniGameId) const;

    WorldMap::eMiniGameId m_MiniGameId = WorldMap::eMiniGameId::NONE;
    std::vector<Ref<ProgressionComponent>> m_ProgressionSequence;
};

/// The game's payoff: it idles every character, then hands over to the map screen's handlers when it ends.
class CustomPayoffState : public PayoffState {
public:
    /// Run once, in the order added, when the finished payoff is left; then cleared.
    Event<> OnPayoffComplete;

    void OnBegin() override;
    StateKey GetNextStateId() override;
    void OnEnd() override;

private:
    StateKey m_NextAfterPayoff;
};
