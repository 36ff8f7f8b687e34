#pragma once

#include "recipe_engine/recipes/recipe_step_view.h"
#include "recipe_engine/recipes/scene_setup.h"
#include "steps_finishing/dipping/dipping_recipe_step.h"

class Bowl;
class Dessert;
class DippingController;

/// Where the dessert, the bowl and the dipping tool are shown.
class DippingSceneSetup : public SceneSetup {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Transform* DessertAnchor() const { return m_DessertAnchor; }
    [[nodiscard]] Transform* BowlAnchor() const { return m_BowlAnchor; }
    [[nodiscard]] Transform* ApplianceAnchor() const { return m_ApplianceAnchor; }
    [[nodiscard]] bool MoveBowlIntoScene() const { return m_MoveBowlIntoScene; }

private:
    Ref<Transform> m_DessertAnchor;
    Ref<Transform> m_BowlAnchor;
    Ref<Transform> m_ApplianceAnchor;
    bool m_MoveBowlIntoScene = true;
};

/// The step in which the dessert, or a tool, is dragged into a bowl, dipped, and comes back coated; once it is back
/// the step finishes by itself.
class DippingStepView : public RecipeStepView {
public:
    static constexpr const char* EVENT_DIP_COMPLETED = "DIP_COMPLETED";

    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] DippingRecipeStep* Step() const { return dynamic_cast<DippingRecipeStep*>(GetStep()); }
    [[nodiscard]] Bowl* DippingBowl() const { return m_Bowl; }
    [[nodiscard]] RecipeItem* DippableObject() const { return m_DippableObject; }
    [[nodiscard]] DippingController* Controller() const;

protected:
    void OnDestroy() override;
    void OnStepViewLoaded(const TablePtr& parameters) override;
    void InitAppliance(ApplianceTool* applianceTool) override;
    void OnItemDisplayStarted() override;
    void Reset() override;
    void OnViewOpened() override;
    void OnStepStarted() override;
    void OnStepChanged() override;

    virtual void OnDipping();
    virtual void OnDippingSequenceCompleted();

    [[nodiscard]] DippingSceneSetup* CustomSceneSetup() const;

private:
    void StartController();
    void HideCoating() const;

    Ref<Bowl> m_Bowl;
    Ref<Dessert> m_Dessert;
    Ref<RecipeItem> m_DippableObject;
    Ref<DippingController> m_ObservedController;
};
