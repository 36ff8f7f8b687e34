#pragma once

#include "recipe_engine/recipes/recipe_step.h"

/// The step component tagged "TargetItem" goes into the push-button oven.
class BakeRecipeStep : public RecipeStep {};

/// The step component tagged "TargetItem" goes into the push-button freezer.
class FreezeRecipeStep : public RecipeStep {};

/// The step's bowl is the jug that goes onto the blender base, closed by its lid unless "hasLid" says otherwise.
class BlendRecipeStep : public RecipeStep {
public:
    static constexpr const char* BLENDER_LID_ATTRIBUTE_KEY = "hasLid";

    void LoadStep(const XmlElement& element) override;

    [[nodiscard]] bool HasLid() const { return m_HasLid; }

private:
    bool m_HasLid = true;
};

/// The step component tagged "BakingObject" bakes in the timer-dial oven, whose dial must be turned to "timer".
class BakingConventionnalRecipeStep : public RecipeStep {
public:
    static constexpr const char* ATTRIBUTE_TIMER = "timer";
    static constexpr float DEFAULT_BAKE_DURATION = 15.0f;

    void LoadStep(const XmlElement& element) override;

    /// In dial minutes, 0 to 60.
    [[nodiscard]] float BakeDuration() const { return m_BakeDuration; }

private:
    float m_BakeDuration = DEFAULT_BAKE_DURATION;
};
