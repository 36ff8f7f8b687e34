#pragma once

#include "cooking/bowls/bowl.h"

class BakingTouchableObject;

/// A cup whose tint follows the smoothie rule; food colouring plays no part in it.
class SmoothieBowl : public Bowl {
public:
    [[nodiscard]] Color GetAverageTint() const override;
};

/// A glass that is touched only once a step allows it, and keeps its topping over the surface.
class GlassBowl : public SmoothieBowl {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] BakingTouchableObject* TouchableObject() const { return m_TouchableObject.Get(); }
    [[nodiscard]] SceneObject* Icing() const { return m_Icing.Get(); }
    void SetIcing(SceneObject* icing) { m_Icing = icing; }
    /// The point at the middle of the content's top; null when the glass has none.
    [[nodiscard]] Transform* MixtureTop() const { return m_MixtureTop.Get(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Ref<BakingTouchableObject> m_TouchableObject;
    Ref<SceneObject> m_Icing;
    bool m_ForceCenterPositionWhileDrinking = false;
    Ref<Transform> m_MixtureTop;
};
