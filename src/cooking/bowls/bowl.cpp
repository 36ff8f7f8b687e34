/*
 * Keeps the amounts of ingredients and food coloring held by a bowl and derives the tint of its
 * content from them. Additions, which may be negative, look the type up in the recipe manager,
 * change a quantity table, notify the content controller and then refresh the tint. Special
 * ingredients skip the tables and live as pieces in the controller. Copying replays the source's
 * tables and pieces through the same add methods. The controller is optional: methods that need it
 * do nothing with it, or return an empty result, when there is none.
 */
#include "cooking/bowls/bowl.h"

#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/bowls/contents/special_ingredient.h"
#include "cooking/bowls/i_bowl_transfer.h"
#include "engine/math/math.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/units/baking_utils.h"

#include <algorithm>

using BakingEnums::eIngredientCategory;
using BakingEnums::eIngredientUnit;

namespace {

const Ingredient* FindIngredient(const std::string& ingredientType) {
    return RecipeManager::Instance().Ingredients().Find(ingredientType);
}

// Returns null when the current recipe does not use the type. The pointer refers into the
// manager's own table, so use it at once and don't keep it.
const RecipeIngredient* FindRecipeIngredient(const std::string& ingredientType) {
    const RecipeIngredientTable& totals = RecipeManager::Instance().CurrentRecipeIngredients();
    const auto entry = totals.find(ingredientType);
    return entry != totals.end() ? &entry->second : nullptr;
}

} // namespace

void Bowl::Describe(Fields& fields) {
    GenericBowl::Describe(fields);
    fields.Add("m_AddIngredientAnchor", m_AddIngredientAnchor);
    fields.Add("m_DraggingZone", m_DraggingZone);
    fields.Add("m_TopEdgeDraggingZone", m_TopEdgeDraggingZone);
    fields.Add("m_ShowSpecialIngredientsAfterCopyOrTransfer", m_ShowSpecialIngredientsAfterCopyOrTransfer);
    fields.Add("m_UpdateTintOnStart", m_UpdateTintOnStart);
}

void Bowl::OnStart() {
    GenericBowl::OnStart();
    if (m_UpdateTintOnStart) {
        UpdateAverageTint();
    }
}

// Food coloring sits in a table of its own and is not found here.
bool Bowl::ContainsIngredient(const std::string& ingredientType) const {
    const auto entry = m_CurrentIngredientsInBowl.find(ingredientType);
    return entry != m_CurrentIngredientsInBowl.end() && entry->second > 0.0f;
}

void Bowl::AddIngredient(const std::string& ingredientType, float quantity, bool isTransfer) {
    BookIngredient(ingredientType, quantity, m_CurrentIngredientsInBowl, isTransfer);
}

void Bowl::AddFoodColoring(const std::string& ingredientType, float quantity) {
    BookIngredient(ingredientType, quantity, m_FoodColoring, false);
}

// Shared path for ingredients and coloring; the table passed in decides which of them changes. A
// type that is unknown, or absent from the current recipe, leaves the bowl untouched. The table is
// updated before the tint, which is computed from it, and the controller receives the quantity as
// given, before any conversion.
void Bowl::BookIngredient(const std::string& ingredientType, float quantity, QuantityTable& table, bool isTransfer) {
    const Ingredient* ingredient = FindIngredient(ingredientType);
    const RecipeIngredient* inRecipe = FindRecipeIngredient(ingredientType);
    if (ingredient == nullptr || inRecipe == nullptr) {
        return;
    }
    AddIngredientToBowl(ingredientType, quantity, inRecipe->QuantityUnit(), table, isTransfer);
    if (BowlContentController* controller = GetBowlContentController()) {
        controller->OnIngredientAdded(*ingredient, quantity, isTransfer);
    }
    UpdateAverageTint();
}

void Bowl::AddIngredientToBowl(const std::string& ingredientType, float quantity, eIngredientUnit unit,
                               QuantityTable& table, bool isTransfer) {
    // Transferred quantities come from another bowl's table and are already converted; converting
    // them again would scale them twice.
    const float amount = isTransfer ? quantity : BakingUtils::ConvertToMillimiters(ingredientType, quantity, unit);
    const float total = (table.contains(ingredientType) ? table.at(ingredientType) : 0.0f) + amount;
    table[ingredientType] = total;
    // A removal that leaves less than the threshold drops the entry, so rounding leftovers don't
    // linger as an ingredient. Taking 30 from 30 gives 0 and erases it. A small positive addition
    // stays, even below the threshold.
    if (total <= 0.0f || (quantity < 0.0f && total < QUANTITY_THRESHOLD)) {
        table.erase(ingredientType);
        OnIngredientRemoved(ingredientType);
    }
}

void Bowl::ClearFoodColoring() {
    RecipeManager& manager = RecipeManager::Instance();
    // Negative quantities take the coloring back out of the recipe. The table must be empty before
    // the tint is refreshed, so that the base color shows alone.
    for (const auto& [type, quantity] : QuantityTable(m_FoodColoring)) {
        manager.AddIngredientToRecipe(type, -quantity, eIngredientUnit::DROP);
    }
    m_FoodColoring.clear();
    UpdateAverageTint();
}

void Bowl::AddSpecialIngredient(const std::string& ingredientType, float count, bool isTransfer) {
    const Ingredient* ingredient = FindIngredient(ingredientType);
    if (ingredient == nullptr) {
        return;
    }
    const eIngredientCategory category = ingredient->IngredientCategory();
    // Other categories are measured by quantity and go through AddIngredient; here the count is
    // passed to the controller and no table changes.
    if (category != eIngredientCategory::SOLID && category != eIngredientCategory::OTHER) {
        return;
    }
    if (BowlContentController* controller = GetBowlContentController()) {
        controller->OnIngredientAdded(*ingredient, count, false);
    }
}

void Bowl::ShowSpecialIngredients() {
    EnableSpecialIngredientRenderer(true);
}

void Bowl::HideSpecialIngredients() {
    EnableSpecialIngredientRenderer(false);
}

void Bowl::EnableSpecialIngredientRenderer(bool isEnabled) {
    const BowlContentController* controller = GetBowlContentController();
    if (controller == nullptr) {
        return;
    }
    for (const SpecialIngredient* piece : controller->GetSpecialIngredients()) {
        for (Renderer* renderer : piece->Owner().GetComponentsInChildren<Renderer>(true)) {
            renderer->SetEnabled(isEnabled);
        }
    }
}

float Bowl::GetCategoryCurrentQuantity(eIngredientCategory category) const {
    return BakingUtils::GetQuantity(m_CurrentIngredientsInBowl, category);
}

// Share of the recipe's maximum for a category, from 0 to 1: 150 out of 200 gives 0.75, and 250 is
// capped at 1. A recipe with no maximum for the category gives 0, which avoids a division by zero.
float Bowl::GetRatio(eIngredientCategory category) const {
    const float maximum = RecipeManager::Instance().GetRecipeCategoryMaxQuantity(category);
    if (maximum == 0.0f) {
        return 0.0f;
    }
    return std::clamp(GetCategoryCurrentQuantity(category) / maximum, 0.0f, 1.0f);
}

QuantityTable Bowl::SpecialIngredientMixedRatios() const {
    QuantityTable ratios;
    const BowlContentController* controller = GetBowlContentController();
    if (controller == nullptr) {
        return ratios;
    }
    for (const auto& [type, pieces] : controller->SpecialIngredients()) {
        // The first piece speaks for its whole type; types without pieces get no entry.
        if (!pieces.empty() && pieces.front()) {
            ratios[type] = pieces.front()->MixedRatio();
        }
    }
    return ratios;
}

Color Bowl::GetBowlAverageTint() const {
    const Color base = BakingUtils::GetAverageTint(m_CurrentIngredientsInBowl, SpecialIngredientMixedRatios());
    if (m_FoodColoring.empty()) {
        return base;
    }
    const Color coloring = BakingUtils::GetAverageTint(m_FoodColoring);
    const float drops = BakingUtils::GetQuantity(m_FoodColoring, eIngredientCategory::LIQUID);
    // The coloring's weight grows with the drops: half the maximum number of drops gives half of
    // FOOD_COLORING_BOWL_RATIO. Coloring outside the LIQUID category affects the blended color but
    // not this weight.
    return Math::Lerp(base, coloring, drops / FOOD_COLORING_NB_MAXIMUM_DROPS * FOOD_COLORING_BOWL_RATIO);
}

Color Bowl::GetAverageTint() const {
    return GetBowlAverageTint();
}

void Bowl::UpdateAverageTint() {
    BowlContentController* controller = GetBowlContentController();
    if (controller == nullptr) {
        return;
    }
    const float liquid = GetRatio(eIngredientCategory::LIQUID);
    const float powder = GetRatio(eIngredientCategory::POWDER);
    // Powder gets a share of what the liquid leaves, so the two weights never add up to more than
    // 1. With liquid at 0.6 and powder at 0.5, powder weighs 0.4 * 0.5 = 0.2.
    controller->UpdateContentAverageTint(liquid, (1.0f - liquid) * powder, GetAverageTint());
}

void Bowl::ResetMixingIngredient(const std::string& ingredientType) {
    if (BowlContentController* controller = GetBowlContentController()) {
        controller->ResetSpecialIngredient(ingredientType);
    }
    UpdateAverageTint();
}

void Bowl::ClearBowlContent() {
    if (BowlContentController* controller = GetBowlContentController()) {
        controller->ClearSpecialIngredients();
    }
    m_CurrentIngredientsInBowl.clear();
    for (const auto& [type, quantity] : QuantityTable(m_FoodColoring)) {
        AddIngredient(type, -quantity, false);
    }
    UpdateAverageTint();
}

void Bowl::CopyContentFrom(Bowl& source) {
    // Clearing first would leave nothing to copy.
    if (&source == this) {
        return;
    }
    ClearBowlContent();
    for (const auto& [type, quantity] : QuantityTable(source.m_FoodColoring)) {
        AddFoodColoring(type, quantity);
    }
    for (const auto& [type, quantity] : QuantityTable(source.m_CurrentIngredientsInBowl)) {
        // Passed as a transfer because the source's table already holds converted amounts.
        AddIngredient(type, quantity, true);
    }
    if (const BowlContentController* controller = source.GetBowlContentController()) {
        for (const auto& [type, pieces] :
             BowlContentController::SpecialIngredientTable(controller->SpecialIngredients())) {
            // The first piece decides whether its type can move. Three pieces are then added as a
            // count of 3; the pieces themselves stay with the source.
            if (!pieces.empty() && pieces.front() && pieces.front()->CanTransferBowls()) {
                AddSpecialIngredient(type, static_cast<float>(pieces.size()), true);
            }
        }
    }
    // Pieces copied into a bowl that does not show them would hang where its template has no place for them: a
    // pouring bowl tilts, its pieces would not. They show again when poured into a bowl that has room for them.
    if (m_ShowSpecialIngredientsAfterCopyOrTransfer) {
        ShowSpecialIngredients();
    } else {
        HideSpecialIngredients();
    }
}

// Fills this bowl from the one named by CopyFromID. With no ID, no bowl table, no entry for the ID
// or an item that isn't a Bowl, the content stays as it is.
void Bowl::Copy() {
    if (CopyFromID().empty()) {
        return;
    }
    const RecipeManager::ItemTable* bowls = RecipeManager::Instance().BowlsInRecipe();
    if (bowls == nullptr || !bowls->contains(CopyFromID())) {
        return;
    }
    auto* source = bowls->at(CopyFromID()).As<Bowl>();
    if (source != nullptr && source != this) {
        CopyContentFrom(*source);
    }
}

void Bowl::Reset() {
    GenericBowl::Reset();
    if (BowlContentController* controller = GetBowlContentController()) {
        controller->Reset();
    }
}

// Settles both conditions that IsReadyToExit checks: the transfer controller is told to get ready,
// then the transferring flag is lowered, which the content controller hears about as well.
void Bowl::OnStepChange() {
    if (IBowlTransfer* transfer = GetBowlTransferController()) {
        transfer->GetReadyToExit();
    }
    SetIsTransfering(false);
}

// Without a transfer controller, the flag alone decides.
bool Bowl::IsReadyToExit() const {
    const IBowlTransfer* transfer = GetBowlTransferController();
    return !IsTransfering() && (transfer == nullptr || transfer->IsReadyToExit());
}

void Bowl::SetIsTransfering(bool isTransfering) {
    GenericBowl::SetIsTransfering(isTransfering);
    if (BowlContentController* controller = GetBowlContentController()) {
        controller->OnTransfer(isTransfering);
    }
}

// Null when there is no content controller, so callers must check the result.
Transform* Bowl::TransferAnchor() const {
    const BowlContentController* controller = GetBowlContentController();
    return controller != nullptr ? controller->TransferAnchor() : nullptr;
}

// Empties this class's tables before the base class tears down its part.
void Bowl::OnDestroy() {
    m_CurrentIngredientsInBowl.clear();
    m_FoodColoring.clear();
    GenericBowl::OnDestroy();
}
