#pragma once

#include "engine/physics/colliders_2d.h"

/// A place that accepts or refuses a DraggableItem. Its area is the RectCollider on its object.
class DraggableItemZone : public Component {
public:
    /// Where an accepted item settles; there may be none.
    [[nodiscard]] SceneObject* Anchor() const { return m_Anchor; }
    [[nodiscard]] RectCollider* Collider() const { return m_Collider; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

    Ref<SceneObject> m_Anchor;

private:
    Ref<RectCollider> m_Collider;
};
