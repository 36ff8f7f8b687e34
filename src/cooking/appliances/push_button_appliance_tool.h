#pragma once

#include "cooking/appliances/appliance_tool.h"
#include "engine/audio/audio_clip.h"
#include "input_ui/touch/button_component.h"

class ClipPlayer;
class Collider;
class MeshRenderer;
class PushButtonApplianceToolMeter;
class UIButton;

/// An oven or a freezer worked by one button, held or tapped. A completion ratio rises with the button and sinks
/// otherwise; stopping it between the OK and the fail thresholds wins. Observers hear an eActionEvent on each press,
/// each eState when it is first processed in a frame, and a bool when the attempt ends.
class PushButtonApplianceTool : public ApplianceTool {
public:
    static constexpr float DEFAULT_COMPLETION_RATIO_DECREMENT_STEP = 0.5f;
    static constexpr float DEFAULT_COMPLETION_RATIO_INCREMENT_STEP = 0.25f;
    /// How far below the fail band a tap stops, on an appliance whose taps stop short of it.
    static constexpr float TAP_FILL_MARGIN = 0.01f;

    enum class eMechanic { HOLD, TAP };
    enum class eState { NORMAL, SUCCESS, FAILING, FAIL, WAITING_FOR_RESET, FINISHED, CHANGE_STEP, OK };
    enum class eActionEvent { PRESS, TAP };

    /// Arms it for the item that sits inside.
    virtual void Init(RecipeItem* dessert);
    void Reset() override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] eMechanic Mechanic() const { return m_Mechanic; }
    [[nodiscard]] eState CurrentState() const { return m_CurrentState; }
    [[nodiscard]] float CompletionRatio() const { return m_CompletionRatio; }
    [[nodiscard]] RecipeItem* Dessert() const { return m_Dessert.Get(); }
    [[nodiscard]] Collider* DessertSpace() const { return m_DessertSpace.Get(); }
    [[nodiscard]] Transform* DessertAnchor() const { return m_DessertAnchor.Get(); }
    [[nodiscard]] float TapMechanicTimeSpentInOKState() const { return m_TapMechanicTimeSpentInOKState; }
    [[nodiscard]] float TapMechanicTimeToWinOrFail() const { return m_TapMechanicTimeToWinOrFail; }

    static bool IsButtonUpCancelledOrFired(ButtonComponent::ButtonState state);

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    virtual void CheckTapMechanicFailOrSuccess();
    virtual void DecreaseCompletion();
    virtual void OnCompletionRatioUpdated();
    virtual void IncreaseCompletion();
    virtual void End(bool success);
    virtual void OnButtonDown();
    virtual void OnButtonReleased();
    virtual void OnButtonTapped();
    virtual void OnCheckmarkDisappeared();
    virtual void OnVoReactionCompleted();
    virtual void InitializeApplianceParameters();
    virtual void InitializeInteriorAnimation();
    virtual void InitializeOnButtonTappedAnimation();
    [[nodiscard]] virtual bool IsButtonTappedAnimationPlaying() const;
    virtual void PlayCheckmarkSFX();
    virtual void PlayFailAnimation();
    virtual void PlayLoopingSFX(const AudioClipPtr& clip, float volume, bool fadeIn);
    virtual void ResetCompletionRatio();
    virtual void SetActivationButtonActive(bool isActive);
    virtual void SetCheckmarkActive(bool isActive);
    virtual void StopFailAnimation();
    virtual void StopInteriorAnimation();
    virtual void UpdateInteriorAnimation();
    virtual void UpdateMeter();
    virtual void UpdateApplianceState();
    virtual void ProcessStateBehaviour(eState state);
    virtual void SetState(eState state);

    // Entry actions.
    virtual void OnChangeStepState() {}
    virtual void OnFinishedState() {}
    virtual void OnNormalState();
    virtual void OnFailState();
    virtual void OnFailingState();
    virtual void OnOkState();
    virtual void OnSuccessState();

    // What each state does every frame.
    virtual void ChangeStepStateBehaviour();
    virtual void FailStateBehaviour();
    virtual void FinishedStateBehaviour();
    virtual void FailingStateBehaviour();
    virtual void NormalStateBehaviour();
    virtual void OkStateBehaviour();
    virtual void SuccessStateBehaviour();

    void PlayOnButtonTappedAnimation();
    void StopOnButtonTappedAnimation();
    void StopLoopingSFX(const AudioClipPtr& clip, bool fadeOut);

    eMechanic m_Mechanic = eMechanic::HOLD;
    Ref<PushButtonApplianceToolMeter> m_Meter;
    Ref<UIButton> m_ActivationButton;
    Ref<ClipPlayer> m_FailAnimation;
    Ref<MeshRenderer> m_MiniCheckmark_On;
    float m_CompletionRatioDecrementStep = 0.0f;
    float m_CompletionRatioIncrementStep = 0.0f;
    AudioClipPtr m_CheckmarkSFX;
    AudioClipPtr m_CompletionDecreaseSFX;
    AudioClipPtr m_CompletionIncreaseSFX;
    std::vector<AudioClipPtr> m_CompletionIncrementalSFX;
    AudioClipPtr m_FailSFX;
    AudioClipPtr m_TimerLoopSFX;
    eState m_CurrentState = eState::NORMAL;
    Ref<RecipeItem> m_Dessert;
    bool m_IsButtonDown = false;
    bool m_FailSFXPlayed = false;
    bool m_CheckmarkSFXPlayed = false;
    float m_CompletionRatio = 0.0f;
    float m_FailStateStartThreshold = 0.74f;
    float m_OkStateStartThreshold = 0.5f;
    float m_TapMechanicTimeSpentInFailState = 0.0f;
    float m_TapMechanicTimeSpentInOKState = 0.0f;
    float m_TapMechanicTimeToWinOrFail = 0.7f;
    // With TAP, the highest a tap lifts the ratio to; a tap from above it leaves the ratio where it is. At 1 a tap
    // goes as far as its step reaches.
    float m_TapFillLimit = 1.0f;
    Ref<ClipPlayer> m_InteriorAnimation;
    Ref<ClipPlayer> m_OnButtonTappedAnimation;
    Ref<Collider> m_DessertSpace;
    Ref<Transform> m_DessertAnchor;
    float m_OnButtonTappedAnimationSpeed = 4.0f;
    std::string m_CheckmarkTemplateSuffix;
    std::string m_SuccessReactionVOPath;
    std::string m_FailReactionVOPath;
    eState m_InternalState = eState::NORMAL;
    bool m_EndCalled = false;
    bool m_FailVOPlayed = false;
    bool m_IsCheckmarkDisappeared = false;
    bool m_IsReactionVOCompleted = false;
    int m_SFXCurrentIndex = 0;

private:
    void PlayCompletionSounds(bool isRising);
    void StopCompletionSounds();
    void RegisterOnActivationButton();
    void UnregisterFromActivationButton();
};
