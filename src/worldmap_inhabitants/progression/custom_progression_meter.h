#pragma once

#include "core/timing/timer.h"
#include "worldmap_inhabitants/progression/progression_component.h"

#include <optional>

class CharacterEntity;
class CustomWishBubble;

namespace WorldMap::Entities {
class ProgressionMeterEntity;
}

/// The game's heart step: the camera goes to the character's meter, the granted wish bursts into a heart that flies
/// into it, the character wishes anew, and a full meter opens its reward with the character inside.
class CustomProgressionMeter : public ProgressionMeter {
public:
    static constexpr float CAMERA_PANNING_DURATION = 0.5f;
    static constexpr float LOOKING_AT_METER_DURATION = 3.0f;
    static constexpr float LOOKING_AT_REWARD_DURATION = 6.0f;
    static constexpr const char* m_WishCompleteSFXName = "TDWLUMAGALA_Jingle_WishComplete";

    [[nodiscard]] bool HasRequirementBeenFilled() override;
    void PlayProgressionSequence() override;
    void OnStepCompleted() override;

    [[nodiscard]] WorldMap::Entities::ProgressionMeterEntity* CurrentMeterEntity() const {
        return m_ProgressionMeterEntity;
    }
    [[nodiscard]] CharacterEntity* GetCurrentCharacter() const;
    void OnRewardUnlockedTelemetry(std::string_view rewardName);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    virtual void OnCameraPannedToMeter();
    virtual void OnHeartStartFillingMeter(CustomWishBubble& sender);
    virtual void OnHeartInSlotAnimationCompleted(CustomWishBubble& sender);
    virtual void OnFinalParticleAnimationDone();
    virtual void OnLookingAtMeterDone();
    virtual void BeginUnlockingReward();
    virtual void OnUnlockDone();
    virtual void UnlockReward();
    virtual void PanCameraToNewCharacter();
    virtual void MoveCameraToCurrentMeterEntity();
    virtual void MoveCameraToRewardCenter();
    virtual void TeleportCharacterIntoReward();
    virtual void OnNewCharacterVOPresentationDone();
    virtual void OnPinataDemoCompleted();
    virtual void OnFireworksCompleted();

private:
    [[nodiscard]] bool DoesRequestHold() const;
    [[nodiscard]] std::string RewardId() const;
    void Wait(float seconds, void (CustomProgressionMeter::*then)());
    void GrantWishWithoutHeart(CharacterEntity& character);
    void HookRewardCompletion();
    void OnRewardDemoCompleted();
    void OnHotAirBalloonFlightCompleted();
    void RememberPayoffZoom();
    void OnLookedAtMeterNotFull();
    void ShowWishOfCharacterBack();
    /// When the character's state lets its wish show.
    static bool ShowCurrentWish(CharacterEntity& character);

    Ref<WorldMap::Entities::ProgressionMeterEntity> m_ProgressionMeterEntity;
    Ref<CustomWishBubble> m_CurrentWishBubble;
    Timer m_WaitTimer;
    int m_WishCompleteVOIndex = 0;
    bool m_IsWaitingForReward = false;
    /// The zoom at which the camera showed what the child had just made, before it went to the meter.
    std::optional<float> m_PayoffZoomRatio;
};
