#pragma once

#include "cooking/bowls/contents/mixture_layer.h"
#include "core/values/ordered_map.h"

class ClipPlayer;

struct SpecialIngredientInfo {
    [[nodiscard]] Vector3 InitialLocalScale() const { return m_InitialLocalScale; }
    void SetInitialLocalScale(Vector3 scale) { m_InitialLocalScale = scale; }

    Vector3 m_InitialLocalScale{1.0f};
};

/// A solid piece in a bowl, one per unit of its ingredient. How far it is mixed in only grows until the next reset, and
/// shrinks what is attached to it.
class SpecialIngredient : public MixtureLayer {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] virtual float MixedRatio() const { return m_MixedRatio; }
    void SetMixedRatio(float ratio) { m_MixedRatio = ratio; }
    virtual void Reset();
    /// Once it has been placed.
    virtual void OnDropped() {}
    virtual void OnLiquidAdded() { m_IsLiquidAdded = true; }
    virtual void OnMixed(float ratio);
    /// Just before it is destroyed.
    virtual void OnRemove() {}
    virtual void AddIngredientVisual(SceneObject* visual);

    [[nodiscard]] bool IsLiquidAdded() const { return m_IsLiquidAdded; }
    [[nodiscard]] bool CanTransferBowls() const { return m_TransferBowls; }
    [[nodiscard]] const OrderedMap<Ref<SceneObject>, SpecialIngredientInfo>& Visuals() const {
        return m_SpecialIngredientVisual;
    }

protected:
    void OnDestroy() override;
    void RecordVisual(SceneObject& visual, Vector3 initialScale);

private:
    float m_MixedRatio = 0.0f;
    bool m_IsLiquidAdded = false;
    OrderedMap<Ref<SceneObject>, SpecialIngredientInfo> m_SpecialIngredientVisual;
    bool m_TransferBowls = false;
};

/// Plays its melting clip once, when mixing has gone far enough; the pieces that fell in melt with it.
class MeltingSpecialIngredient : public SpecialIngredient {
public:
    static constexpr float RATIO_NEEDED_TO_PLAY_MELTING_ANIMATION = 0.2f;

    void Describe(Fields& fields) override;

    void OnMixed(float ratio) override;
    void Reset() override;
    virtual void AddMeltingAnimation(ClipPlayer* animation);
    virtual void RemoveMeltingAnimation(ClipPlayer* animation);
    virtual void PlayMeltingAnimation();
    virtual void PlayIdleAnimation();

    [[nodiscard]] bool HasMelt() const { return m_HasMelt; }
    void SetHasMelt(bool hasMelt) { m_HasMelt = hasMelt; }

protected:
    void OnDestroy() override;

private:
    std::string m_MeltingAnimation;
    std::string m_IdleAnimation;
    bool m_HasMelt = false;
    std::vector<Ref<ClipPlayer>> m_MeltingAnimations;
};

/// The egg's content shrinks from the size its slide ends at, not from the size it had when it was attached.
class EggSpecialIngredient : public SpecialIngredient {
public:
    void AddIngredientVisual(SceneObject* visual) override;
};
