#pragma once

#include "core/timing/timer.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/routine.h"
#include "worldmap_inhabitants/wishes/wish_bubble.h"

class ClipPlayer;
class WishBubbleItemDisplay;
class WorldMapAudioPlayer;

/// The game's thought bubble: it pops up with the wished activity's icon, and bursts into a heart once granted.
class CustomWishBubble : public WishBubble {
public:
    static constexpr const char* HIDE_ANIMATION = "Rien";
    static constexpr const char* SHOW_ANIMATION = "BubbleAppear";
    static constexpr const char* WISH_COMPLETED_ANIMATION = "BubbleExplode";
    static constexpr const char* HEART_ENTER_METER_ANIMATION = "HeartInSlot";
    static constexpr float WISHBUBBLE_Z_DEPTH_WHILE_TRAVELLING = -5.0f;
    static constexpr float WISH_BUBBLE_MOVE_TIME = 1.0f;
    static constexpr const char* m_HeartTravelsSFXName = "TDWLUMAGALA_SFX_HeartTravels";
    static constexpr const char* m_GaugeFillSFXName = "TDWLUMAGALA_SFX_HeartMeterFill";

    /// The heart has reached the meter.
    Event<CustomWishBubble&> OnHeartFlyingComplete;
    /// The heart has settled and the bubble is back on its character.
    Event<CustomWishBubble&> OnHeartAnimationComplete;

    void Describe(Fields& fields) override;

    void ShowWishBubble(Entity* entity) override;
    void HideWishBubble(Entity* entity, bool stopCompletely) override;
    void PlayExplodingHeart(Vector3 targetPosition) override;
    void OnWishInitialized(const std::string& wishId) override;

    /// Hides the icon, and leaves the body as it is.
    virtual void ForceHide();
    virtual void OnBusyStateChanged(Entity& characterEntity);
    virtual void OnIdleTimerDone();
    virtual void Reset();
    virtual void DesactivateExplosionAssets();
    virtual void ActivateExplosionAssets();
    virtual void PlayWishCompletedVO();

    /// The booth of the wish; null without a wish or its request.
    [[nodiscard]] Entity* ActivityEntity() const;
    void SetCharacterEntity(Entity* entity);
    [[nodiscard]] bool IsPlayingExplosion() const { return m_IsPlayingExplosion; }
    [[nodiscard]] SceneObject* CurrentWishBubble() const;

    void PlayFlyingHeartAnimation();
    void OnHeartFlyingCompleted();
    void OnHeartInSlotAnimationCompleted();
    void ClearRoutines();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Routine WaitforShowBubbleCompletedAndShowItem(float time);
    Routine WaitForHidEbubbleCompletedAndHideItem(float time);
    [[nodiscard]] float ShowClipLength();
    [[nodiscard]] WishBubbleItemDisplay* ItemDisplay();
    void SetExplosionAssetsActive(bool isActive);
    void AttachBody();
    void PlaySound(const AudioClipPtr& clip);

    Ref<SceneObject> m_WishBubbleAnimationTemplate;
    Ref<WorldMapAudioPlayer> m_WorldMapAudio;
    AudioClipPtr m_BubbleAppearsSFX;
    AudioClipPtr m_BubbleDisappearsSFX;
    Ref<SceneObject> m_CurrentWishBubble;
    Timer m_AnimationTimer;
    Vector3 m_HeartTargetPosition;
    Ref<WishBubbleItemDisplay> m_ItemDisplay;
    Ref<Entity> m_CharacterEntity;
    bool m_IsPlayingExplosion = false;
    int m_CurrentVOIndex = 0;
    Ref<ClipPlayer> m_Animation;
    RoutineHandle m_ShowItemRoutine;
    RoutineHandle m_HideItemRoutine;
};
