#pragma once

#include "recipe_engine/recipes/scene_setup.h"

/// Where a chosen appliance that the recipe keeps is put.
class ApplianceSelectionSceneSetup : public SceneSetup {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Transform* ApplianceAnchor() const { return m_ApplianceAnchor.Get(); }

private:
    Ref<Transform> m_ApplianceAnchor;
};

/// Where the jug is shown, and from which side the blender base comes in; the jug comes from the other.
class BlendSceneSetup : public SceneSetup {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Transform* BowlAnchor() const { return m_BowlAnchor.Get(); }
    [[nodiscard]] bool MoveBlenderBaseFromLeftSide() const { return m_MoveBlenderBaseFromLeftSide; }

private:
    Ref<Transform> m_BowlAnchor;
    bool m_MoveBlenderBaseFromLeftSide = true;
};

/// Where the timer-dial oven stands.
class BakingConventionnalSceneSetup : public SceneSetup {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Transform* ToolAnchor() const { return m_ToolAnchor.Get(); }

private:
    Ref<Transform> m_ToolAnchor;
};
