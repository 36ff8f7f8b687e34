#pragma once

#include "recipe_engine/recipes/scene_setup.h"

/// Where an anchors step shows the container that holds its anchors.
class AddToAnchorsSceneSetup : public SceneSetup {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Transform* AnchorContainerAnchor() const { return m_AnchorContainerAnchor.Get(); }

private:
    Ref<Transform> m_AnchorContainerAnchor;
};
