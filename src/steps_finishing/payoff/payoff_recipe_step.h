#pragma once

#include "recipe_engine/recipes/recipe_step.h"

class SpecialOrder;

/// The step that shows the finished item. Going back passes over it.
class PayoffRecipeStep : public RecipeStep {
public:
    static constexpr const char* TAKE_RECIPE_PHOTO_IN_PAYOFF_ATTRIBUTE = "takeRecipePhotoInPayoff";

    void LoadStep(const XmlElement& element) override;
    [[nodiscard]] bool ShouldSkipStepOnPrevious() const override { return true; }

    [[nodiscard]] bool TakeRecipePhotoInPayoff() const { return m_TakeRecipePhotoInPayoff; }
    /// An order completed in this step, which going back takes back; null for none.
    [[nodiscard]] SpecialOrder* CompletedSpecialOrder() const;
    void SetCompletedSpecialOrder(const SpecialOrder* order);

private:
    /// The orders belong to their manager: the step keeps only the name.
    std::string m_CompletedSpecialOrder;
    bool m_TakeRecipePhotoInPayoff = true;
};

/// The step that celebrates the finished item with the activity payoff, and ends by itself.
class CustomPayoffRecipeStep : public RecipeStep {};

/// A step that shows one line of the recipe file, and the Next button.
class EmptyRecipeStep : public RecipeStep {
public:
    static constexpr const char* SCENE_TEXT_TAG = "text";

    void LoadStep(const XmlElement& element) override;

    [[nodiscard]] const std::string& SceneText() const { return m_SceneText; }

private:
    std::string m_SceneText;
};
