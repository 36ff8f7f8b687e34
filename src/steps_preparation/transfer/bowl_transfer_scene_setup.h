#pragma once

#include "recipe_engine/recipes/scene_setup.h"

/// Where the pouring bowl stands and returns to, and where the bowl it pours into stands.
class BowlTransferSceneSetup : public SceneSetup {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Transform* BowlFromAnchor() const { return m_BowlFromAnchor.Get(); }
    [[nodiscard]] Transform* BowlToAnchor() const { return m_BowlToAnchor.Get(); }

private:
    Ref<Transform> m_BowlFromAnchor;
    Ref<Transform> m_BowlToAnchor;
};
