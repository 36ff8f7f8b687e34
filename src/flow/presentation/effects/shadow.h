#pragma once

#include "engine/scene/component.h"

/// The shadow under an item that can be picked up. It stays on the ground line while the item is lifted, and never
/// turns with it. The item sets the public fields.
class Shadow : public Component {
public:
    static constexpr float SHADOW_EXPANSION_SPEED = 4.0f;

    [[nodiscard]] Vector3 ShadowOffSet() const { return m_ShadowOffSet; }

    void Describe(Fields& fields) override;

    /// True fades it in, false out.
    bool ExpandShadow = false;
    bool IsMoving = false;
    bool IsDragged = false;
    Vector3 InitialPosition;
    Quaternion InitialRotation;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Fade() const;
    void FollowDrag();

    Ref<Transform> m_TouchableObject;
    Vector3 m_ShadowOffSet;
    bool m_FirstTimeDragOrMove = true;
};
