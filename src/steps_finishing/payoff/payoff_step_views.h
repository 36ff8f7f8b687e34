#pragma once

#include "recipe_engine/recipes/recipe_step_view.h"
#include "recipe_engine/recipes/scene_setup.h"
#include "steps_finishing/payoff/payoff_recipe_step.h"

class ConfettiMaker;
class MinigamePayoffSequence;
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
    virtual void OnTimerEnded() {}

private:
    float m_Timer = 0.0f;
    Ref<RecipeItem> m_SceneItem;
    Ref<Transform> m_MainAnchor;
    Ref<ConfettiMaker> m_ConfettiMaker;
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
