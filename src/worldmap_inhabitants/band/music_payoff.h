#pragma once

#include "core/timing/timer.h"
#include "worldmap_inhabitants/progression/progression_component.h"

/// Back from the music stage: a moment's pause for the map to settle, then the band plays the new tune.
class MusicPayoff : public Payoff {
public:
    static constexpr float MOVEMENT_SECONDS = 4.0f;

    [[nodiscard]] bool HasRequirementBeenFilled() override;
    void PlayProgressionSequence() override;
    virtual void OnMusicBandShown();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Timer m_MovementTimer{MOVEMENT_SECONDS};
};
