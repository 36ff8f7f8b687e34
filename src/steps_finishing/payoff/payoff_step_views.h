#pragma once

#include "engine/audio/audio_clip.h"
#include "recipe_engine/recipes/recipe_step_view.h"
#include "recipe_engine/recipes/scene_setup.h"
#include "steps_finishing/payoff/payoff_recipe_step.h"

class ConfettiMaker;
class InterpolationAnimation;
class MinigamePayoffSequence;
class SpecialOrder;
class SpecialOrderItem;
class TextRenderer;

/// The step that shows the finished item of the recipe, and takes the recipe's photo as it opens.
class PayoffStepView : public RecipeStepView {
public:
    static constexpr float CONFETTI_DURATION = 4.0f;
    static constexpr float SPECIAL_ORDER_ANIMATION_DURATION = 1.0f;
    static constexpr float SPECIAL_ORDER_DELAY = 3.0f;
    static constexpr const char* PAYOFF_SCENE_ITEM = "SceneItem";

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] PayoffRecipeStep* Step() const { return dynamic_cast<PayoffRecipeStep*>(GetStep()); }
    [[nodiscard]] RecipeItem* SceneItem() const { return m_SceneItem; }

protected:
    void OnUpdate() override;
    void OnStepViewLoaded(const TablePtr& parameters) override;
    void OnViewOpened() override;
    void OnStepStarted() override;
    void OnPreviousStep() override;

    virtual void StartConfetti();
    virtual void OnConfettiEnded() {}
    /// Moves the special-order card to its place; when it arrives, its sound plays and the view's timer runs.
    virtual void DisplaySpecialOrder();
    virtual void OnSpecialOrderDisplayed(SceneObject& animatedObject);
    virtual void SpecialOrderVOEnded() {}
    virtual void SetupSpecialOrder() {}
    virtual void OnTimerEnded();
    void OnDestroy() override;

    [[nodiscard]] SpecialOrderItem* GetSpecialOrderItem() const { return m_SpecialOrderItem; }
    [[nodiscard]] SpecialOrder* GetSpecialOrder() const { return m_SpecialOrder; }
    void SetSpecialOrder(SpecialOrder* order) { m_SpecialOrder = order; }

private:
    float m_Timer = 0.0f;
    Ref<SpecialOrderItem> m_SpecialOrderItem;
    /// Owned by the special-order manager, which outlives every recipe.
    SpecialOrder* m_SpecialOrder = nullptr;
    Ref<InterpolationAnimation> m_CurrentAnimation;
    Ref<RecipeItem> m_SceneItem;
    Ref<Transform> m_MainAnchor;
    Ref<ConfettiMaker> m_ConfettiMaker;
    Ref<Transform> m_SpecialOrderAnchor;
    AudioClipPtr m_SpecialOrderClip;
};

/// Where the custom payoff shows its item first, and where the payoff sequence takes it.
class CustomPayoffSceneSetup : public SceneSetup {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Transform* PayoffAnchor() const { return m_PayoffAnchor; }
    [[nodiscard]] Transform* SceneItemAnchor() const { return m_SceneItemAnchor; }

private:
    Ref<Transform> m_PayoffAnchor;
    Ref<Transform> m_SceneItemAnchor;
};

/// The step that celebrates the finished item with the activity payoff, and goes on by itself when it ends.
class CustomPayoffStepView : public RecipeStepView {
public:
    static constexpr const char* PAYOFF_SCENE_ITEM = "SceneItem";

    void Describe(Fields& fields) override;

    [[nodiscard]] RecipeItem* SceneItem() const { return m_SceneItem; }

protected:
    void OnStepViewLoaded(const TablePtr& parameters) override;
    void OnStepStarted() override;

    void InitializeSceneItem();
    void PlayPayoffSequence(Callback<> onComplete);

private:
    [[nodiscard]] CustomPayoffSceneSetup* CustomSceneSetup() const;

    Ref<MinigamePayoffSequence> m_PayoffSequence;
    Ref<RecipeItem> m_SceneItem;
};

/// A step that shows a line of the recipe file and its Next button at once.
class EmptyStepView : public RecipeStepView {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] EmptyRecipeStep* Step() const { return dynamic_cast<EmptyRecipeStep*>(GetStep()); }

protected:
    void LoadStep() override;

private:
    Ref<TextRenderer> m_TextMesh;
};
