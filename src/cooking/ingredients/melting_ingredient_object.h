#pragma once

#include "cooking/ingredients/tappable_ingredient_object.h"

class ClipPlayer;

/// Pieces that fall into the bowl one per tap and then melt into its content: tap n drops piece n.
class MeltingIngredientObject : public TappableIngredientObject {
public:
    void Describe(Fields& fields) override;
    void OnStepChange() override;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnTap() override;
    void OnAllIngredientTapped() override;

    [[nodiscard]] virtual bool CheckAllPartsAnimationDone(const std::string& clipName) const;
    virtual void OnAllPartsFell();
    virtual void AttachAnimationsToSpecialIngredient();
    virtual void ExitOnPrevious();

    /// Only a piece that has been tapped falls; an untapped one waits frozen and never counts.
    [[nodiscard]] bool IsPieceFalling(int index, const std::string& clipName) const;
    [[nodiscard]] bool IsAnyPieceFalling() const;
    [[nodiscard]] ClipPlayer* Piece(int index) const;
    /// What is left counts into the recipe's totals.
    void AddRemainingToRecipe();

    std::vector<Ref<ClipPlayer>> m_FallingAnimations;
    std::string m_FallingAnimationName;
    std::string m_FellIdleAnimationName;
    bool m_IsGreyScale = false;
    std::vector<AudioClipPtr> m_SequentialTappedSFX;
    bool m_CheckForAllPartsFell = false;
};

/// Pieces that fall one per tap and stay whole in the bowl, where each takes the place of its twin in the content.
class NonMeltingTappableIngredientObject : public MeltingIngredientObject {
public:
    void Describe(Fields& fields) override;

    virtual void AttachAnimationToSpecialIngredient(ClipPlayer& piece);

protected:
    void OnUpdate() override;
    void OnTap() override;
    void OnAllIngredientTapped() override;
    [[nodiscard]] bool CheckAllPartsAnimationDone(const std::string& clipName) const override;
    void OnAllPartsFell() override;
    void ExitOnPrevious() override;

private:
    std::vector<Ref<ClipPlayer>> m_CurrentlyFallingAnimation;
    bool m_AddIngredientOnFirstTap = true;
};
