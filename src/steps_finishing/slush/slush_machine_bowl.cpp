/*
 * Tracks which tank of the machine is being filled, what each tank holds, and how full and how
 * juicy it looks. An added ingredient goes first into the tank's quantity table, then to the
 * content controller, which reads that table to work out the juice ratio, and last into a tint
 * update. Recipe totals from RecipeManager are the yardstick for both the fill share and the juice
 * ratio. The machine itself lends out the current tank's ingredient anchor, so a change of index
 * has to refresh it.
 */
#include "steps_finishing/slush/slush_machine_bowl.h"

#include "cooking/bowls/contents/bowl_content.h"
#include "engine/base/strings.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "recipe_engine/recipes/ingredient.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/units/baking_utils.h"

#include <algorithm>

namespace {

constexpr std::string_view JUICE_TYPE_PART = "juice";
constexpr std::string_view RAMP_RATIO_PROPERTY = "_Ratio";

// Gives null for an ingredient outside the current recipe. The result points into the recipe's
// table and is not a copy, so use it at once and do not store it.
const RecipeIngredient* FindRecipeIngredient(const std::string& ingredientType) {
    const RecipeIngredientTable& totals = RecipeManager::Instance().CurrentRecipeIngredients();
    const auto entry = totals.find(ingredientType);
    return entry != totals.end() ? &entry->second : nullptr;
}

} // namespace

void SlushMachineBowl::Describe(Fields& fields) {
    Bowl::Describe(fields);
    fields.Add("m_SlushBowls", m_SlushBowls);
    fields.Add("m_SlushBowlIndex", m_SlushBowlIndex);
}

void SlushMachineBowl::OnCreate() {
    Bowl::OnCreate();
    FollowCurrentBowl();
}

Bowl* SlushMachineBowl::SlushBowl() const {
    // The index is also a described field, so it is checked here and not trusted to fit the list.
    // An empty slot gives null too.
    if (m_SlushBowlIndex < 0 || m_SlushBowlIndex >= static_cast<int>(m_SlushBowls.size())) {
        return nullptr;
    }
    return m_SlushBowls[static_cast<size_t>(m_SlushBowlIndex)].Get();
}

Vector3 SlushMachineBowl::ContainerOffset() const {
    const Bowl* current = SlushBowl();
    if (current == nullptr) {
        return Vector3{0.0f};
    }
    // World-space vector from tank to machine: with the tank at x = 3 and the machine at x = 1 it
    // is -2 along x. Adding it to a spot for the tank gives the spot for the machine.
    return GetTransform().Position() - current->GetTransform().Position();
}

Vector3 SlushMachineBowl::ContainerOffsetAtScale(Vector3 scale) const {
    // Measured at the scale the machine came with, the offset would leave a tank of another scale off the anchor.
    const Vector3 current = GetTransform().WorldScale();
    // A zero on any axis would make the division below meaningless, so no offset is given.
    if (current.x == 0.0f || current.y == 0.0f || current.z == 0.0f) {
        return Vector3{0.0f};
    }
    // Dividing takes the present scale out and multiplying puts the new one in: an offset of 4 at
    // scale 2 becomes 2 at scale 1.
    return ContainerOffset() / current * scale;
}

void SlushMachineBowl::IncrementBowlIndex() {
    if (m_SlushBowls.empty()) {
        return;
    }
    SetSlushBowlIndex((m_SlushBowlIndex + 1) % static_cast<int>(m_SlushBowls.size()));
}

void SlushMachineBowl::SetSlushBowlIndex(int index) {
    if (m_SlushBowls.empty()) {
        return;
    }
    const int count = static_cast<int>(m_SlushBowls.size());
    // The remainder of a negative number is negative in C++, hence the added count: with three
    // tanks, -1 gives -1, then 2, and stays 2, while 3 wraps to 0.
    m_SlushBowlIndex = ((index % count) + count) % count;
    FollowCurrentBowl();
}

void SlushMachineBowl::FollowCurrentBowl() {
    // With an empty slot the previous anchor is kept.
    if (Bowl* current = SlushBowl()) {
        m_AddIngredientAnchor = current->m_AddIngredientAnchor;
    }
}

void SlushContainerBowl::Describe(Fields& fields) {
    Bowl::Describe(fields);
    fields.Add("m_Multiplier", m_Multiplier);
}

void SlushContainerBowl::AddIngredient(const std::string& ingredientType, float quantity, bool isTransfer) {
    const Ingredient* ingredient = RecipeManager::Instance().Ingredients().Find(ingredientType);
    if (ingredient == nullptr) {
        return;
    }
    const RecipeIngredient* inRecipe = FindRecipeIngredient(ingredientType);
    // An ingredient the recipe lacks is refused when added directly but accepted as a transfer,
    // with a default unit since there is no recipe entry to take one from.
    if (inRecipe == nullptr && !isTransfer) {
        return;
    }
    const eIngredientUnit unit = inRecipe != nullptr ? inRecipe->QuantityUnit() : eIngredientUnit{};
    AddIngredientToBowl(ingredientType, m_Multiplier * quantity, unit, m_CurrentIngredientsInBowl, isTransfer);
    // The table has to be updated by now, because the controller reads the new total from it. It
    // is told the plain quantity, without the multiplier.
    if (BowlContentController* controller = GetBowlContentController()) {
        controller->OnIngredientAdded(*ingredient, quantity, isTransfer);
    }
    UpdateAverageTint();
}

float SlushContainerBowl::ShareOfRecipe() const {
    float held = 0.0f;
    float meant = 0.0f;
    for (const auto& [type, quantity] : m_CurrentIngredientsInBowl) {
        const RecipeIngredient* inRecipe = FindRecipeIngredient(type);
        // Ingredients outside the recipe count on neither side, so they do not make the tank look
        // fuller.
        if (inRecipe == nullptr) {
            continue;
        }
        held += quantity;
        // The recipe amount is scaled by the same multiplier as the stored one. With a multiplier
        // of 2, a recipe amount of 100 and 100 held, the share is 100 / 200 = 0.5.
        meant += m_Multiplier * BakingUtils::ConvertToMillimiters(type, inRecipe->Quantity(), inRecipe->QuantityUnit());
    }
    // An empty tank, or one with nothing from the recipe, has nothing to divide by and reads 0.
    return meant > 0.0f ? std::clamp(held / meant, 0.0f, 1.0f) : 0.0f;
}

void SlushContainerBowl::UpdateAverageTint() {
    if (BowlContentController* controller = GetBowlContentController()) {
        controller->UpdateContentAverageTint(ShareOfRecipe(), 0.0f, GetAverageTint());
    }
}

void SlushContainerBowlContentController::OnIngredientAdded(const Ingredient& ingredient, float quantity,
                                                            bool isTransfer) {
    BowlContentController::OnIngredientAdded(ingredient, quantity, isTransfer);
    // The type is lowercased first because the search text is lowercase, so capitals in a type
    // name do not matter.
    if (!Strings::Contains(Strings::ToLower(ingredient.IngredientType()), JUICE_TYPE_PART)) {
        return;
    }
    auto* juice = dynamic_cast<SlushContainerDynamicLiquidMixure*>(CurrentBowlContent());
    const auto* bowl = Owner().GetComponentInParent<Bowl>(true);
    if (juice == nullptr || bowl == nullptr) {
        return;
    }
    const float initial = GetInitialQuantityFromIngredient(ingredient);
    // Covers both a juice missing from the recipe, for which the helper returns 0, and a division
    // by zero.
    if (initial <= 0.0f) {
        return;
    }
    const QuantityTable& inBowl = bowl->CurrentIngredientsInBowl();
    const auto entry = inBowl.find(ingredient.IngredientType());
    // Only stores the ratio; the ramps show it the next time UpdateContentAverageTint runs on the
    // mixture.
    juice->SetJuiceInContainerRatio(entry != inBowl.end() ? entry->second / initial : 0.0f);
}

float SlushContainerBowlContentController::GetInitialQuantityFromIngredient(const Ingredient& ingredient) const {
    const RecipeIngredient* inRecipe = FindRecipeIngredient(ingredient.IngredientType());
    if (inRecipe == nullptr) {
        return 0.0f;
    }
    return BakingUtils::ConvertToMillimiters(ingredient.IngredientType(), inRecipe->Quantity(),
                                             inRecipe->QuantityUnit());
}

void SlushContainerDynamicLiquidMixure::Describe(Fields& fields) {
    DynamicLiquidMixture::Describe(fields);
    fields.Add("m_UpdateLiquidRamps", m_UpdateLiquidRamps);
    fields.Add("m_JuiceInContainerRatio", m_JuiceInContainerRatio);
}

void SlushContainerDynamicLiquidMixure::UpdateContentAverageTint(float liquidRatio, float solidRatio,
                                                                 const Color& tint) {
    DynamicLiquidMixture::UpdateContentAverageTint(liquidRatio, solidRatio, tint);
    if (m_UpdateLiquidRamps) {
        UpdateLiquidRamps(m_JuiceInContainerRatio);
    }
}

void SlushContainerDynamicLiquidMixure::UpdateLiquidRamps(float ratio) {
    for (OrvikSprite* asset :
         {m_LiquidAsset.Get(), m_LiquidTopAsset.Get(), m_BackLiquidAsset.Get(), m_BackLiquidTopAsset.Get()}) {
        // A tank may lack some of the four sprites, front or back; the others are still updated.
        if (asset != nullptr) {
            SetRatio(&asset->GetMeshRenderer(), ratio);
        }
    }
}

void SlushContainerDynamicLiquidMixure::SetRatio(Renderer* renderer, float ratio) {
    if (renderer == nullptr || !renderer->SharedMaterial()) {
        return;
    }
    Material* material = renderer->OwnMaterial();
    // Materials without the ramp property are left as they are, so mixed materials can share one
    // tank.
    if (material != nullptr && material->HasProperty(RAMP_RATIO_PROPERTY)) {
        material->SetFloat(RAMP_RATIO_PROPERTY, ratio);
    }
}
