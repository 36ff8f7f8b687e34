/*
 * Declares the component that stands between a bowl and what is seen in it. The bowl's side
 * reports ingredients, mixing, transfers and tints; the controller updates its table of pieces and
 * forwards to the current content. The steps of adding and removing a piece are separate virtual
 * methods, so a subclass can replace one and keep the rest.
 */
#pragma once

#include "core/values/ordered_map.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

class Bowl;
class BowlContent;
class Ingredient;
class SpecialIngredient;

/// A bowl's visible inside. It holds the bowl's contents, one of them current, and owns the solid pieces in it.
class BowlContentController : public Component {
public:
    static constexpr std::string_view SIMMERING_TAG = "Simmering";
    static constexpr std::string_view DEFAULT_LAYER_PATH = "SpecialIngredient";

    using SpecialIngredientTable = OrderedMap<std::string, std::vector<Ref<SpecialIngredient>>>;

    void Describe(Fields& fields) override;

    [[nodiscard]] const SpecialIngredientTable& SpecialIngredients() const { return m_SpecialIngredients; }
    [[nodiscard]] int SubContainerIndex() const { return m_CurrentSubContainerIndex; }
    /// An index outside the contents becomes 0.
    void SetSubContainerIndex(int index);
    [[nodiscard]] int SubContainerCount() const { return static_cast<int>(m_BowlContents.size()); }
    [[nodiscard]] const std::vector<Ref<BowlContent>>& BowlContents() const { return m_BowlContents; }
    /// The last one when the index is past the end; null when there are none.
    [[nodiscard]] BowlContent* CurrentBowlContent() const;
    [[nodiscard]] Transform* TransferAnchor() const;

    virtual void ClearSpecialIngredients();
    virtual void Reset();
    // Only the current content is switched; the others keep their state.
    virtual void OnTransfer(bool isTransfering);
    virtual void OnMixingAction(float ratio);
    virtual void ResetSpecialIngredient(const std::string& ingredientType);
    virtual void OnIngredientAdded(const Ingredient& ingredient, float quantity, bool isTransfer);
    // Null when the type has no piece in the bowl.
    [[nodiscard]] virtual SpecialIngredient* GetLastAddedSpecialIngredient(const std::string& ingredientType) const;
    virtual void ResetSpecialIngredientsFromPreviousStep();
    [[nodiscard]] virtual bool ContainsMeltingIngredientUnmelt() const;
    virtual void UpdateContentAverageTint(float liquidRatio, float solidRatio, const Color& tint);
    [[nodiscard]] virtual Vector3 GetBottomPosition() const;
    [[nodiscard]] virtual float GetBowlMinWidth() const;
    // For a piece that is already loaded: it is filed and announced, but neither parented nor
    // positioned.
    virtual void AddSpecialIngredientObject(const std::string& ingredientType, SpecialIngredient& piece);
    /// Every piece, type by type, each type's in the order they came.
    [[nodiscard]] virtual std::vector<SpecialIngredient*> GetSpecialIngredients() const;
    virtual void AddSpecialIngredient(const Ingredient& ingredient);
    virtual void PositionSpecialIngredient(SpecialIngredient& piece);
    virtual SpecialIngredient* LoadSpecialIngredient(const std::string& ingredientType);
    virtual void OnSpecialIngredientAdded(SpecialIngredient& piece);
    virtual void OnSpecialIngredientRemoved(SpecialIngredient& piece);
    virtual void RemoveSpecialIngredient(const std::string& ingredientType);
    virtual SpecialIngredient* RemoveSpecialIngredientObject(const std::string& ingredientType);

    void PlaySimmeringSFXLoop();
    void StopSimmeringSFXLoop();

protected:
    void OnStart() override;
    void OnDestroy() override;

    [[nodiscard]] Bowl* FindBowl() const;

    // In filling order: of n contents, the one at index i stands for the liquid ratios from i/n to
    // (i+1)/n.
    std::vector<Ref<BowlContent>> m_BowlContents;
    AudioClipPtr m_SimmeringSFXLoop;
    // When empty, DEFAULT_LAYER_PATH is used instead.
    std::string m_LayerPath;
    SpecialIngredientTable m_SpecialIngredients;
    int m_CurrentSubContainerIndex = 0;
    // Filled in OnStart; FindBowl also works before that.
    Ref<Bowl> m_Bowl;
    // Added to the previous piece's local z to place the next one.
    float m_NewIngredientZDifference = -0.1f;
    // Shared by all ingredient types, so the depth steps run on from one type to the next.
    Ref<SpecialIngredient> m_PreviouslyAddedSpecialIngredient;
};
