#pragma once

#include "core/observer/subject_observer.h"

class Bowl;
class ClipPlayer;
class OrvikSprite;

/// How a container shows its adding: it tips over the bowl, pours or shakes while its owner fills the bowl, and tips
/// back. It knows nothing of quantities; the owner hears its phases through the three events and says when all is in.
class IngredientAnimation : public SubjectObserver {
public:
    enum class eAddIngredientState { NONE, IDLE, PREPARE_ADDING, ADDING, BACK_TO_IDLE };
    using OnAnimationDelegate = Event<>;

    OnAnimationDelegate m_OnAnimationSequenceEnded;
    OnAnimationDelegate m_OnAddAnimationStarted;
    OnAnimationDelegate m_OnAddAnimationEnded;

    void Describe(Fields& fields) override;

    virtual void InitAnimatedIngredient(Bowl* bowl);
    virtual void StartAnimation();
    virtual void StopAnimation() {}
    virtual void StartNextAnimation() {}
    virtual void StartPreparePourAnimation();
    virtual void UpdateToNextState(eAddIngredientState next);

    [[nodiscard]] eAddIngredientState AddIngredientState() const { return m_CurrentState; }
    [[nodiscard]] bool IsAddingCompleted() const { return m_IsAddingCompleted; }
    void SetIsAddingCompleted(bool isCompleted) { m_IsAddingCompleted = isCompleted; }
    [[nodiscard]] Bowl* GetBowl() const { return m_Bowl.Get(); }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    virtual void OnStateChanged(eAddIngredientState previous);
    virtual void OnAddAnimationStarted();
    virtual void OnAddAnimationEnded();
    virtual void OnAnimationSequenceEnded();
    virtual void PlayAnimationClip(const std::string& name);
    /// By value: the caller often passes m_CurrentAnimationName itself.
    virtual void OnAnimationClipEnd(std::string name);

    /// Reports the end of the watched clip, once.
    void DetectClipEnd();
    [[nodiscard]] float ClipTime(const std::string& name);
    [[nodiscard]] float ClipLength(const std::string& name);
    void SetClipTime(const std::string& name, float seconds);
    [[nodiscard]] bool HasClip(const std::string& name);

    // The falling kinds' fade.
    [[nodiscard]] static std::vector<Ref<OrvikSprite>> SpritesUnder(const SceneObject& piece);
    /// Past `fadeFrom` of the fall, each frame takes its share of the alpha the last one left, down to 0 at the end.
    static void FadeSprites(const std::vector<Ref<OrvikSprite>>& sprites, float ratio, float fadeFrom);

    std::string m_IdleAnimationName = "Idle";
    std::string m_PrepareAnimationName = "IngredientTool_IntoRotate";
    std::string m_InAnimationName = "IngredientTool_Rotate";
    std::string m_BackToIdleAnimationName = "IngredientTool_RotateBack";
    std::string m_AddAnimationName = "IngredientTool_Shake";
    float m_AnimationSpeed = 1.0f;
    eAddIngredientState m_CurrentState = eAddIngredientState::NONE;
    Ref<ClipPlayer> m_IngredientAnimator;
    bool m_CheckForAnimationClipEnd = false;
    std::string m_CurrentAnimationName;
    Ref<Bowl> m_Bowl;

private:
    /// A looping add clip that stops mid-sway would hand the tip back a tilt it does not start from: the loop plays
    /// on to the end of its cycle, where its pose is the one the tip back begins with, and the tip back follows.
    [[nodiscard]] bool FinishAddLoopBefore(const std::string& name);
    void StopWaitingForAddLoop();

    bool m_IsAddingCompleted = false;
    std::string m_ClipAfterAddLoop;
};

/// Tips, shakes and tips back, with clips only.
class GenericDropIngredientAnimation : public IngredientAnimation {
public:
    void StartAnimation() override;
    void StartNextAnimation() override;
    void StopAnimation() override;
};
