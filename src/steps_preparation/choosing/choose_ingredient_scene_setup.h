#pragma once

#include "recipe_engine/recipes/scene_setup.h"

/// Where the choose-ingredient step shows what it offers: the n-th ingredient at the n-th anchor.
class ChooseIngredientSceneSetup : public SceneSetup {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<Transform>> m_IngredientAnchors;
    Ref<Transform> m_BowlAnchor;
};
