#pragma once

#include "core/timing/timer.h"
#include "worldmap_inhabitants/progression/meter_entity.h"
#include "worldmap_inhabitants/progression/meter_entity_data.h"

class ClipPlayer;
class OrvikSprite;
class ProgressionLock;

namespace WorldMap::Entities {

class PinataRewardEntity;

/// Victories in series of marks: the first completed series wins a reward and sends the winner to it; each later
/// one colours the marks anew, six colours in turn. A picture of the reward can show itself victory by victory.
class CustomMeterEntity : public MeterEntity {
public:
    static constexpr int MAX_WINNING_SERIE_COUNT = 6;
    static constexpr const char* PAYOFF_ANIMATION_NAME = "SpotlightsPayoff";
    static constexpr Vector3 SPOTLIGHT_BASE_OFFSET{13.0f, 0.0f, 0.0f};
    static constexpr float DEFAULT_PAYOFF_DURATION = 2.0f;

    void Describe(Fields& fields) override;

    [[nodiscard]] int CurrentSerie() const { return m_CurrentSerie; }
    [[nodiscard]] bool VictoryAchieved() const { return m_VictoryAchieved; }
    [[nodiscard]] bool CompletedAllSeries() const { return m_CompletedAllSeries; }

    void OnNewVictory(onMeterStepDoneDelegate onMeterStepDoneCallBack) override;
    [[nodiscard]] Vector3 GetVictorySpritePosition() const;
    void Lock();
    void Unlock();

    void Save() override;
    void Load() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void LoadFromEntityData(const EntityData* entityData) override;

    virtual void RevealRewardProgressively();
    virtual void ShowVictoryProgression();
    virtual void PlayPayoff();
    virtual void OnPayoffTimerDone();
    virtual void OnFirstSerieCompleted();
    virtual void SetCharacterToReachNewlyUnlockedReward();

    void SetLocks(bool isLocked);

    std::vector<Ref<OrvikSprite>> m_VictoryProgressionSprites;
    std::vector<Ref<SceneObject>> m_VictoryProgressionSpritesContainer;
    std::vector<Ref<ProgressionLock>> m_ProgressionLocks;
    std::string m_RewardName;
    Ref<ClipPlayer> m_PayoffAnimation;
    Ref<OrvikSprite> m_RevelationSprite;
    std::string m_RevealSpriteNamePrefix;
    int m_CurrentSerie = 0;
    bool m_VictoryAchieved = false;
    bool m_CompletedAllSeries = false;
    Timer m_PayoffTimer{DEFAULT_PAYOFF_DURATION};
};

/// The pinata's victory meter: after its first series the pinata swings and hints that it can be hit.
class PinataMeterEntity : public CustomMeterEntity {
public:
    void Describe(Fields& fields) override;

protected:
    void PlayPayoff() override;
    void OnPayoffTimerDone() override;

    Ref<PinataRewardEntity> m_PinataRewardEntity;
    bool m_PlayHitAnimation = false;
};

} // namespace WorldMap::Entities

/// A victory meter's series, and whether its reward was won and all its series completed.
class CustomMeterEntityData : public WorldMap::Entities::MeterEntityData {
public:
    static constexpr const char* CURRENT_SERIE_KEY = "CurrentSerie";
    static constexpr const char* VICTORY_ACHIEVED_KEY = "VictoryAchieved";
    static constexpr const char* COMPLETED_ALL_SERIES = "CompletedAllSeries";

    [[nodiscard]] int CurrentSerie() const { return m_CurrentSerie; }
    [[nodiscard]] bool VictoryAchieved() const { return m_VictoryAchieved; }
    [[nodiscard]] bool CompletedAllSeries() const { return m_CompletedAllSeries; }

    void SaveAttributes(LooseTable& attributes) const override;
    void LoadAttributes(const LooseTable& attributes) override;

protected:
    void GetAttributesFromEntity(Entity& worldEntity) override;

private:
    int m_CurrentSerie = 0;
    bool m_VictoryAchieved = false;
    bool m_CompletedAllSeries = false;
};
