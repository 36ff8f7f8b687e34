#pragma once

#include "cooking/appliances/appliance_tool.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/color.h"

class BakingFlash;
class BlenderContentController;
class Checkmark;
class ClipPlayer;
class HintAnimation;

/// The motor base of a blend step, with the recipe's jug mounted on it. Blending time adds up while the child blends;
/// once it passes the blend duration the base shakes and stopping wins, and past the time-out the jug explodes and the
/// blender resets itself behind a flash. Observers hear an eState as it is entered: BLENDING, SUCCESS, FAILED, and
/// IDLE when displayed and after each reset.
class BlenderBase : public ApplianceTool {
public:
    static constexpr std::string_view SHAKING_SFX_TAG = "shaking";
    static constexpr std::string_view BLENDER_SFX_TAG = "Blender";
    static constexpr std::string_view EXPLOSION_ANIMATION_NAME = "explosion";
    static constexpr float BLENDER_MAX_SPEED = 1.0f;
    static constexpr float ACCERATING_LOW_PASS_FILTER_FACTOR = 0.025f;
    static constexpr float DECCERATING_LOW_PASS_FILTER_FACTOR = 1.0f / 30.0f;
    static constexpr float BLENDER_CAP_POP_DURATION = 0.5f;
    static constexpr float SHAKE_AMPLITUDE_MODIFIER = 5.0f;
    static constexpr float SHAKE_SPEED_MODIFIER = 50.0f;
    static constexpr float TIME_BETWEEN_FAIL_AND_RESET = 0.5f;
    static constexpr float MIXTURE_FAIL_RATIO = 0.5f;

    enum class eState { IDLE, BLENDING, BLENDING_ENOUGH, SUCCESS, WAITING_FOR_RESET, FAILED };

    void EnableAppliance(bool enabled) override;
    void Reset() override;
    void OnItemDisplayed() override;

    /// The child is blending; called once per crank move or while the button is held.
    virtual void OnBlend();
    virtual void OnStopBlend();

    [[nodiscard]] eState CurrentState() const { return m_CurrentState; }
    [[nodiscard]] float BlendTimer() const { return m_BlendTimer; }
    void SetBlendTimer(float seconds) { m_BlendTimer = seconds; }
    [[nodiscard]] float BlendDuration() const { return m_BlendDuration; }
    [[nodiscard]] float BlendTimeOut() const { return m_BlendTimeOut; }
    [[nodiscard]] float BlendingSpeed() const { return m_BlendingSpeed; }
    [[nodiscard]] Transform* BlenderAnchor() const { return m_BlenderAnchor.Get(); }
    [[nodiscard]] Transform* CapAnchor() const { return m_CapAnchor.Get(); }
    [[nodiscard]] SceneObject* BlenderCap() const { return m_BlenderCap.Get(); }
    [[nodiscard]] BlenderContentController* BlenderController() const { return m_BlenderController.Get(); }

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

    virtual void UpdateBlenderAnimation();
    virtual void OnBlendEnough();
    virtual void OnBlendSuccess();
    virtual void OnBlendFailed();
    virtual void SetForcedExplosionColor(Color color);
    virtual void BlenderReset();
    virtual void OnBlendingSequenceComplete();
    virtual void OnExplosionEnded();
    virtual void OnBlendingFailed();
    virtual void OnUpdateBlenderAnimation();
    virtual void OnResetAppliance() {}
    virtual void OnBlenderReset();
    virtual void ResetInactivityHint();
    virtual void StopInactivityHint();

    void PlayBlendingExplosionAnimation();
    void Shake();
    void SetState(eState state, bool announce);
    /// The global pause stops a child who is blending; the failure sequence only waits.
    void StopBlendingForPause();
    [[nodiscard]] static bool IsBlending(eState state) {
        return state == eState::BLENDING || state == eState::BLENDING_ENOUGH;
    }

    Ref<Transform> m_BlenderAnchor;
    Ref<Transform> m_CapAnchor;
    Ref<SceneObject> m_BlenderCap;
    Ref<ClipPlayer> m_ExplosionAnimation;
    std::string m_ExplosionAnimationName{EXPLOSION_ANIMATION_NAME};
    AudioClipPtr m_ExplosionSFX;
    float m_TimeBetweenFailAndReset = TIME_BETWEEN_FAIL_AND_RESET;
    Ref<BakingFlash> m_FlashAnimation;
    AudioClipPtr m_ShakingSFX;
    AudioClipPtr m_LoopSFXShakingStart;
    AudioClipPtr m_LoopSFXShakingLoop;
    AudioClipPtr m_LoopSFXShakingEnd;
    AudioClipPtr m_LoopSFXBlendStart;
    AudioClipPtr m_LoopSFXBlendLoop;
    AudioClipPtr m_LoopSFXBlendEnd;
    float m_BlendTimer = 0.0f;
    Ref<HintAnimation> m_InactivityHint;
    float m_BlendDuration = 0.0f;
    float m_BlendTimeOut = 0.0f;
    eState m_CurrentState = eState::IDLE;
    float m_BlendingSpeed = 0.0f;
    Ref<Checkmark> m_Checkmark;
    Vector3 m_InitialPosition;
    Ref<BlenderContentController> m_BlenderController;
    float m_MixtureFailRatio = MIXTURE_FAIL_RATIO;
    float m_ResetTimer = 0.0f;
    bool m_LoopSFXStarted = false;

private:
    void StartShakingSound();
    void StopShakingSound();
    void StopBlendingSound();
    void PopCap();
};
