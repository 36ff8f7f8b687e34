#pragma once

#include "engine/audio/audio_clip.h"
#include "steps_finishing/drinking/drink_recipe_step.h"
#include "steps_finishing/eating/eat_step_view.h"

class BakingTouchableObject;
class GlassBowl;
class HintAnimation;
class MeshRenderer;

/// The child drinks the glass by holding a finger on its straw: the level falls while it is held and a moment after,
/// with a slurping loop, and the topping fades in the last quarter. An empty glass slurps once and, a second later,
/// offers the reset button that fills it up again. Next shows from the first sip on.
class DrinkStepView : public EatStepView {
public:
    static constexpr float RATIO_FOR_ICING_TO_DISSAPEAR = 0.25f;
    static constexpr float RATIO_TO_CONSIDER_FINISHED = 0.05f;
    static constexpr float NORMAL_DRINKING_SPEED = 0.35f;
    static constexpr const char* DRINK_OBJECT_TAG = "Drinkable";
    static constexpr const char* DRINKING_SFX_TAG = "Drinking";
    static constexpr float DEFAULT_TIME_DRINKING = 0.1f;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] DrinkRecipeStep* Step() const;
    [[nodiscard]] GlassBowl* Glass() const { return m_Glass.Get(); }
    [[nodiscard]] bool IsDrinking() const { return m_IsDrinking; }
    [[nodiscard]] bool DrinkIsFinished() const { return m_DrinkIsFinished; }
    [[nodiscard]] float StartRatio() const { return m_StartRatio; }
    [[nodiscard]] const std::vector<Ref<BakingTouchableObject>>& Drinkables() const { return m_Drinkables; }

protected:
    void OnDestroy() override;
    void OnUpdate() override;
    void LoadStep() override;
    void OnStepViewLoaded(const TablePtr& parameters) override;
    void StartOpeningSequence() override;
    void OnStepStarted() override;
    void OnStepChanged() override;
    void OnEatingCompleted() override;
    void ShowResetButton() override;
    void RegisterRecipeItemWithSceneSetup() override;
    void OnNextStep() override;

    virtual void OnDrinkingElementTouched();
    virtual void OnDrinkingElementReleased();
    virtual void Drink();
    virtual void OnDrinkingFinished();
    virtual void ResetDrink();

    void ResetTimer() { m_ElapsedTimeDrinking = 0.0f; }
    void ListIcingRenderers();
    void SetIcingAlpha(float alpha);
    void StartDrinkHint();
    void StopDrinkHint();
    void StopDrinkingSound();

    float m_DrinkSpeed = NORMAL_DRINKING_SPEED;
    AudioClipPtr m_LoopSFXStart;
    AudioClipPtr m_LoopSFXLoop;
    AudioClipPtr m_LoopSFXEnd;
    AudioClipPtr m_SlurpSFX;
    Ref<HintAnimation> m_DrinkHint;
    std::vector<Ref<MeshRenderer>> m_IcingRenderers;
    bool m_IsDrinking = false;
    bool m_DrinkIsFinished = false;
    float m_ElapsedTimeDrinking = DEFAULT_TIME_DRINKING;
    float m_TimeDrinking = DEFAULT_TIME_DRINKING;
    Ref<GlassBowl> m_Glass;
    float m_StartRatio = 1.0f;
    std::vector<Ref<BakingTouchableObject>> m_Drinkables;
    bool m_SlurpSFXPlayed = false;
};
