#pragma once

#include "recipe_engine/recipes/scene_setup.h"

/// Where an adding step shows its bowl and its ingredients.
class AddIngredientsSceneSetup : public SceneSetup {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Transform* BowlAnchor() const { return m_BowlAnchor.Get(); }
    [[nodiscard]] bool SlideBowlInOut() const { return m_SlideBowlInOut; }
    /// The n-th ingredient object takes the n-th anchor's place and scale.
    [[nodiscard]] const std::vector<Ref<Transform>>& IngredientAnchors() const { return m_IngredientAnchors; }

private:
    Ref<Transform> m_BowlAnchor;
    bool m_SlideBowlInOut = true;
    std::vector<Ref<Transform>> m_IngredientAnchors;
};
