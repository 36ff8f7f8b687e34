/*
 * Decides whether a friend's request is met by the running recipe and builds the localized line
 * that describes it. UpdateRequestAccomplishment works the flag out afresh by passing the recipe's
 * steps to IsRequestAccomplished. IsRequestAccomplishable reads that flag, so its answer is only
 * as fresh as the last update.
 */
#include "goals/special_orders/special_order_request.h"

#include "core/singletons/core_services.h"
#include "engine/base/strings.h"
#include "localization/i_localization_service.h"
#include "recipe_engine/recipes/recipe_manager.h"

void SpecialOrderRequest::UpdateRequestAccomplishment() {
    m_IsAccomplished = false;
    const Recipe* recipe = RecipeManager::IsInstanceNull() ? nullptr : RecipeManager::Instance().GetRecipe();
    if (recipe == nullptr) {
        return;
    }
    if (m_RequestType == RECIPE_REQUEST_TYPE) {
        m_IsAccomplished = true;
        return;
    }
    // The first step that added the item settles it, so later steps are not looked at.
    for (int index = 0; index < recipe->NbRecipeSteps(); ++index) {
        if (IsRequestAccomplished(recipe->GetRecipeStep(index))) {
            m_IsAccomplished = true;
            return;
        }
    }
}

bool SpecialOrderRequest::IsRequestAccomplishable(const RecipeStep* step) const {
    return step != nullptr && !m_IsAccomplished && !step->SpecialOrderType().empty() && !m_RequestType.empty() &&
           step->SpecialOrderType() == m_RequestType;
}

// Only the value is compared: the request's type plays no part here.
bool SpecialOrderRequest::IsRequestAccomplished(const RecipeStep* step) const {
    return step != nullptr && step->AddedItems().contains(m_RequestValue);
}

std::string SpecialOrderRequest::GetText() const {
    const auto* localization = CoreServices::Get<ILocalizationService>();
    if (localization == nullptr) {
        return {};
    }
    // Type "Topping" with value "Olive" gives the keys SPECIAL_ORDER_REQUEST_Topping and
    // SPECIAL_ORDER_REQUEST_Topping_Olive; the second text replaces {0} in the first.
    const std::string lineKey = "SPECIAL_ORDER_REQUEST_" + m_RequestType;
    const std::string itemKey = lineKey + "_" + m_RequestValue;
    return Strings::Replace(localization->GetText(lineKey, lineKey), "{0}", localization->GetText(itemKey, itemKey));
}
