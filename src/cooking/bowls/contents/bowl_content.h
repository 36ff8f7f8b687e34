#pragma once

#include "core/observer/subject_observer.h"
#include "engine/math/color.h"

class SpecialIngredient;

/// What a bowl shows inside: a liquid along its outline, or volumes that scale. A bowl with several fills them in turn.
class BowlContent : public SubjectObserver {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Transform* TransferAnchor() const { return m_TransferAnchor.Get(); }
    [[nodiscard]] float RatioMultiplier() const { return m_RatioMultiplier; }

    virtual void OnSpecialIngredientRemoved(SpecialIngredient& piece) {}
    virtual void OnSpecialIngredientAdded(SpecialIngredient& piece) {}
    virtual void Reset() {}
    virtual void EnableTransfer(bool isTransfering) {}
    virtual void OnMixingAction(float ratio) {}
    virtual void UpdateContentAverageTint(float liquidRatio, float solidRatio, const Color& tint) {}
    [[nodiscard]] virtual Vector3 GetBottomPosition() const { return {}; }
    [[nodiscard]] virtual float GetBowlMinWidth() const { return 0.0f; }

protected:
    void OnDestroy() override;

    Ref<Transform> m_TransferAnchor;
    /// The fill ratio that this content receives is multiplied by it.
    float m_RatioMultiplier = 1.0f;
};
