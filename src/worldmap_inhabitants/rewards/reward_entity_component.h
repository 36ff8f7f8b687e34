#pragma once

#include "worldmap/entities/entity_component.h"

/// A behaviour of a reward that hears when its activity starts, stops and is tapped.
class RewardEntityComponent : public EntityComponent {
public:
    virtual void OnRewardStart() {}
    virtual void OnRewardStop() {}
    virtual void OnRewardTapped() {}
};

/// The narrator's occasional lines at a ride's start, and at the pinata's taps.
class RewardEntityVOComponent : public RewardEntityComponent {
public:
    static constexpr int VO_FREQUENCY = 3;
    static constexpr const char* TRAMPOLINE = "Trampoline";
    static constexpr const char* SLIDE = "Slide";
    static constexpr const char* JUMPING_CASTLE = "JumpingCastle";
    static constexpr const char* KIDDIE_RIDE = "KiddieRide";
    static constexpr const char* PINATA = "Pinata";

    [[nodiscard]] std::string_view EntityComponentBaseType() const override { return KeyOf<RewardEntityVOComponent>(); }

    void OnRewardStart() override { PlayIntroVO(); }
    void OnRewardTapped() override { PlayTapVO(); }

    /// At the second start, then at every third.
    void PlayIntroVO();
    void PlayTapVO();

private:
    int m_VOFrequencyCount = 0;
    int m_TapCount = 0;
};
