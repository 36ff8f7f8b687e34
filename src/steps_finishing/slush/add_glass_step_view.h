#pragma once

#include "recipe_engine/recipes/scene_setup.h"
#include "steps_preparation/adding/add_to_anchors_step_view.h"

class Bowl;
class SlushMachineBowl;

/// The child picks the glass to serve in; it starts as the first glass.
class AddGlassRecipeStep : public AddToAnchorsRecipeStep {
public:
    static constexpr const char* STARTING_GLASS_ID = "Glass_1";

    AddGlassRecipeStep() { SetSelectedItem(STARTING_GLASS_ID); }
};

/// Where the chosen glass is shown.
class AddGlassSceneSetup : public SceneSetup {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Transform* BowlAnchor() const { return m_BowlAnchor.Get(); }

private:
    Ref<Transform> m_BowlAnchor;
};

/// Each glass placed from the tray becomes the recipe's glass, replacing the one before, and outlives the step.
class AddGlassStepView : public AddToAnchorsStepView {
public:
    static constexpr const char* GLASS_RECIPE_MANAGER_ID = "SlushGlass";

    [[nodiscard]] AddGlassSceneSetup* GlassSceneSetup() const;
    [[nodiscard]] Bowl* Glass() const { return m_Glass.Get(); }

protected:
    void OnStepChanged() override;
    void OnStepViewLoaded(const TablePtr& parameters) override;
    void Reset() override;
    void RegisterToRecipeManager(const std::string& id, Referable& item) override;
    void UnregisterToRecipeManager(const std::string& id, Referable* item) override;

    Ref<Bowl> m_Glass;
};

/// The glass step of the slush recipe.
class SlushAddGlassRecipeStep : public AddGlassRecipeStep {};

/// The glass step at the slush machine: the row of tanks stands beside the glass.
class SlushAddGlassStepView : public AddGlassStepView {
public:
    void Describe(Fields& fields) override;

protected:
    void LoadStep() override;
    void OnStepFinish() override;

private:
    Ref<Transform> m_SlushMachineAnchor;
    Ref<SlushMachineBowl> m_SlushMachineBowl;
};
