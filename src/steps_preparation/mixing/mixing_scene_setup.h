#pragma once

#include "recipe_engine/recipes/scene_setup.h"

/// Where the mixing step shows the bowl and the tool.
class MixingSceneSetup : public SceneSetup {
public:
    void Describe(Fields& fields) override;

    Ref<Transform> m_BowlAnchor;
    /// Its depth is the one the tool goes back to when it leaves the bowl.
    Ref<Transform> m_MixToolStartAnchor;
    /// Kept at the mixture's surface: the tool is hidden below it.
    Ref<Transform> m_MixToolFadeAnchor;
    bool m_MoveBowlIntoScene = true;
};
