#pragma once

#include "recipe_engine/recipes/scene_setup.h"

/// Where the assembling step shows the dessert.
class AssembleSceneSetup : public SceneSetup {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Transform* DessertAnchor() const { return m_DessertAnchor.Get(); }

private:
    Ref<Transform> m_DessertAnchor;
};
