#pragma once

#include "engine/audio/audio_clip.h"
#include "worldmap/entities/entity.h"

class Beam;
class ClipPlayer;
class MiniGameEntity;
class OrvikSprite;
class ParticleEmitter;

namespace WorldMap::Entities {

class RewardEntityBase;

/// The gauge beside a reward: each granted wish pours a heart into it, and the last heart wins the reward.
class ProgressionMeterEntity : public Entity {
public:
    static constexpr float SPEED = 0.45f;
    static constexpr int DEFAULT_HEART_COUNT = 5;
    static constexpr const char* HEART_COUNT_CONFIG_SUFFIX = "_ProgressionMeterHeartCount";
    static constexpr const char* FINAL_PARTICLE_CLIP = "FinalParticleRewardUnlocked";
    static constexpr const char* GREY_SUFFIX = "Grey";
    static constexpr const char* POSITION_BOTTOM_PROPERTY = "_PositionBottom";
    static constexpr const char* POSITION_TOP_PROPERTY = "_PositionTop";
    static constexpr Vector3 HEART_TARGET_OFFSET{8.255f, 6.0f, 0.0f};

    Event<> OnProgressionInitComplete;

    void Describe(Fields& fields) override;

    [[nodiscard]] RewardEntityBase* GetRewardEntityBase() const;
    [[nodiscard]] Entity* RewardEntity() const { return m_RewardAssociated; }
    [[nodiscard]] MiniGameEntity* GetMiniGameEntity() const;
    [[nodiscard]] const std::string& CharacterId() const { return m_CharacterIdAssociated; }
    [[nodiscard]] Vector3 HeartTarget() const;
    [[nodiscard]] Beam* GetBeam() const;
    [[nodiscard]] int CurrentHeartCount() const { return m_CurrentHeartCount; }
    [[nodiscard]] int TotalHeartCount() const { return m_TotalHeartCount; }
    [[nodiscard]] bool RewardAcquired() const { return m_RewardAcquired; }
    [[nodiscard]] float CurrentRatio() const { return m_CurrentRatio; }
    [[nodiscard]] float TargetRatio() const { return m_TargetRatio; }
    /// A heart that reaches or passes the total fills the meter.
    [[nodiscard]] bool IsFull() const { return m_CurrentHeartCount >= m_TotalHeartCount; }

    virtual void Init();
    virtual void AddHeart();
    virtual void Reset();
    [[nodiscard]] virtual float FinalParticleAnimationDuration();
    virtual void OnFinalAnimationStart();
    virtual void OnFinalAnimationEnd();
    virtual void Hide();
    virtual void ShowNewHeart();
    virtual void ChangeRatio(float ratio);
    virtual void UpdateMeterSprite();
    virtual void UpdateProgressionTransform(Transform* transform);
    virtual void ShowMeter();
    virtual void SaveProgression();
    /// Never below 1.
    [[nodiscard]] virtual int GetTotalHeartCount();

    void Save() override;
    void Load() override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void LoadFromEntityData(const EntityData* entityData) override;

    void ShowPlatform(bool isShown);

    Ref<Entity> m_RewardAssociated;
    Ref<Entity> m_MiniGameEntity;
    std::string m_CharacterIdAssociated;
    Ref<SceneObject> m_RewardMeterContainer;
    Ref<OrvikSprite> m_MeterSprite;
    Ref<Transform> m_Top;
    Ref<Transform> m_Bottom;
    Ref<Transform> m_HeartTarget;
    Ref<Transform> m_HeartIcon;
    Ref<ParticleEmitter> m_ParticleGoingUp;
    Ref<ClipPlayer> m_FinalParticlesAnimation;
    Ref<ParticleEmitter> m_FinalParticlesTop;
    Ref<ParticleEmitter> m_FinalParticlesBottom;
    std::vector<Ref<ParticleEmitter>> m_FinalParticlesExplosions;
    Ref<OrvikSprite> m_Plateform;
    std::string m_PlateformSpriteName;
    Ref<Beam> m_Beam;
    AudioClipPtr m_MeterFillSFX;
    AudioClipPtr m_MeterFullSFX;
    AudioClipPtr m_MeterFullJingle;
    float m_HeightDelta = 0.0f;
    int m_TotalHeartCount = DEFAULT_HEART_COUNT;
    int m_CurrentHeartCount = 0;
    bool m_RewardAcquired = false;
    float m_CurrentRatio = 0.0f;
    float m_TargetRatio = 0.0f;
    bool m_UpdateRatio = false;

private:
    [[nodiscard]] float BottomHeight() const;
    void SetGaugeProperty(const char* property, float height);
};

/// The pinata stands on its own once won, so its platform goes with the gauge.
class PinataProgressionMeterEntity : public ProgressionMeterEntity {
public:
    void Init() override;
    void Hide() override;
};

/// The fireworks can be won again and again: the meter empties after each show. It keeps its hearts for the run
/// only, since the map is built anew after every activity.
class FireworksProgressionMeterEntity : public ProgressionMeterEntity {
public:
    static constexpr const char* HEART_COUNT_CONFIG_KEY = "FireworksProgressionMeterHeartCount";

    [[nodiscard]] int GetTotalHeartCount() override;
    void OnFinalAnimationEnd() override;
    void Reset() override;
    void ShowMeter() override;
    void Save() override {}
    void SaveProgression() override;
    void Load() override;
};

/// Forwards the closing animation's two events to its meter.
class FinalParticlesAnimationListener : public Component {
public:
    enum class eEvent { START = 0, END = 1 };

    void Describe(Fields& fields) override;

    void OnAnimationStart();
    void OnAnimationDone();

private:
    Ref<ProgressionMeterEntity> m_ProgressionMeterEntity;
};

} // namespace WorldMap::Entities
