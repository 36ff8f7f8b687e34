#pragma once

#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/bowls/mixtures/dynamic_liquid_mixture.h"

#include <span>

/// The recipe item that stands for the machine's whole row of tanks across the slush preparation scenes; what is
/// dropped on it lands in the tank being filled now.
class SlushMachineBowl : public Bowl {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Bowl* SlushBowl() const;
    [[nodiscard]] std::span<const Ref<Bowl>> AllSlushBowls() const { return m_SlushBowls; }
    [[nodiscard]] int SlushBowlIndex() const { return m_SlushBowlIndex; }
    /// Set it back, as a step does when the child goes back to it.
    void SetSlushBowlIndex(int index);
    /// From the tank being filled to the machine.
    [[nodiscard]] Vector3 ContainerOffset() const;
    /// The same once the machine has been given `scale`, as a step gives it its anchor's.
    [[nodiscard]] Vector3 ContainerOffsetAtScale(Vector3 scale) const;
    void IncrementBowlIndex();

    [[nodiscard]] bool IsReadyToExit() const override { return true; }

protected:
    void OnCreate() override;

private:
    void FollowCurrentBowl();

    std::vector<Ref<Bowl>> m_SlushBowls;
    int m_SlushBowlIndex = 0;
};

/// A tank of the slush machine, which may hold more than the recipe pours into it, or a jug poured into one. Either
/// holds one part of the recipe: it reads full once it holds all the recipe's quantity of what is in it, however much
/// goes into the others, and blended fruit fills it as juice does.
class SlushContainerBowl : public Bowl {
public:
    void Describe(Fields& fields) override;

    void AddIngredient(const std::string& ingredientType, float quantity, bool isTransfer = false) override;
    void UpdateAverageTint() override;
    /// Of the recipe's quantity of what it holds, the share in it.
    [[nodiscard]] float ShareOfRecipe() const;

private:
    float m_Multiplier = 1.0f;
};

/// Tells the tank's juice how much of the recipe's juice has come in.
class SlushContainerBowlContentController : public BowlContentController {
public:
    void OnIngredientAdded(const Ingredient& ingredient, float quantity, bool isTransfer) override;
    /// The recipe's quantity of it, in millilitres.
    [[nodiscard]] float GetInitialQuantityFromIngredient(const Ingredient& ingredient) const;
};

/// The juice in a tank, whose materials may draw a ramp up to the share of juice already poured.
class SlushContainerDynamicLiquidMixure : public DynamicLiquidMixture {
public:
    void Describe(Fields& fields) override;

    void UpdateContentAverageTint(float liquidRatio, float solidRatio, const Color& tint) override;
    virtual void UpdateLiquidRamps(float ratio);
    virtual void SetRatio(Renderer* renderer, float ratio);

    [[nodiscard]] float JuiceInContainerRatio() const { return m_JuiceInContainerRatio; }
    void SetJuiceInContainerRatio(float ratio) { m_JuiceInContainerRatio = ratio; }

private:
    bool m_UpdateLiquidRamps = false;
    float m_JuiceInContainerRatio = 0.0f;
};
