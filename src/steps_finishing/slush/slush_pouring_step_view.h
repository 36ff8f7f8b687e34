#pragma once

#include "core/timing/stoppable_routine.h"
#include "recipe_engine/recipes/recipe_step.h"
#include "recipe_engine/recipes/recipe_step_listener.h"
#include "recipe_engine/recipes/recipe_step_view.h"
#include "recipe_engine/recipes/scene_setup.h"

class SlushBowl;
class SlushMachineBowl;
class SlushMachineController;

/// The step in which the child fills the glass at the slush machine. Its bowl component is the glass.
class SlushPouringRecipeStep : public RecipeStep {};

/// Where the glass leaves from when the step hides its items.
class SlushPouringSceneSetup : public SceneSetup {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Transform* GlassAnchor() const { return m_GlassAnchor.Get(); }

private:
    Ref<Transform> m_GlassAnchor;
};

/// The machine's row of tanks slides in with the glass, then gives way to the live machine, which fills the glass
/// while the child holds its buttons. The step ends a moment after the glass is full.
class SlushPouringStepView : public RecipeStepView {
public:
    static constexpr const char* SLUSH_MACHINE_BOWL_ID = "SlushMachineBowl";
    static constexpr float DEFAULT_TIME_BEFORE_GOING_TO_NEXT_STEP = 1.5f;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] SlushPouringRecipeStep* Step() const { return dynamic_cast<SlushPouringRecipeStep*>(GetStep()); }
    [[nodiscard]] SlushPouringSceneSetup* CustomSceneSetup() const;
    [[nodiscard]] SlushBowl* Glass() const { return m_SlushBowl.Get(); }

protected:
    void OnDestroy() override;
    void LoadStep() override;
    void OnNextStep() override;
    void OnStepViewLoaded(const TablePtr& parameters) override;
    void OnDisplayCompleted() override;

    Routine HideItems();
    Routine OnGlassFull();

private:
    Ref<SlushBowl> m_SlushBowl;
    Ref<SlushMachineController> m_SlushMachineController;
    Ref<Transform> m_SlushMachineAnchor;
    float m_TimeBeforeGoingToNextStep = DEFAULT_TIME_BEFORE_GOING_TO_NEXT_STEP;
    bool m_HideItemsOnFinish = false;
    Vector3 m_HiddenOffset{0.0f};
    float m_TimeToHide = 1.0f;
    Ref<SlushMachineBowl> m_SlushMachineBowl;
    StoppableRoutine m_HideRoutine;
    bool m_IsGlassFull = false;
};

/// The pouring step has no prompts of its own: every event goes to the base handling without its parameter.
class SlushPouringStepListener : public RecipeStepListener {
public:
    void OnRecipeStepEvent(View& stepView, RecipeStep& recipeStep, std::string_view eventName,
                           const Boxed& parameter) override;
};
