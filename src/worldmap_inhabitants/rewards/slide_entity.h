#pragma once

#include "worldmap_inhabitants/rewards/animated_reward_entity.h"

namespace WorldMap::Entities {

/// A slide whose own clip shows the ride: the rider is hidden while it slides, then everyone steps off.
class SlideEntity : public AnimatedRewardEntity {
public:
    static constexpr const char* SLIDING_ANIMATION_NAME = "Sliding";

    void DoStartActivity() override;
    void RemoveEntity(Passenger& passenger) override;

    virtual void HideCharacter();
    virtual void ShowCharacter();
    virtual void OnSlidingTimerDone();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    [[nodiscard]] Entity* FirstRider() const;

    Timer m_SlidingTimer;
};

} // namespace WorldMap::Entities
