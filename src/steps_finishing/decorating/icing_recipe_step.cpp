/*
 * Builds the text that names the icings used in the step. Both the ingredient text and the
 * instruction come from the step's added items and pass through one private helper, which turns
 * each id into a localized name.
 */
#include "steps_finishing/decorating/icing_recipe_step.h"

#include "core/singletons/core_services.h"
#include "localization/i_localization_service.h"
#include "recipe_engine/units/baking_enums.h"

#include <fmt/format.h>

IcingRecipeStep::IcingRecipeStep() : m_Localization(CoreServices::Get<ILocalizationService>()) {}

std::string IcingRecipeStep::GetIngredientText() const {
    return GetIngredientText(AddedItems(), m_Localization);
}

std::string IcingRecipeStep::GetInstruction() const {
    return GetIngredientText(AddedItems(), m_Localization);
}

std::string IcingRecipeStep::GetIngredientText(const QuantityTable& icingIngredientsList) {
    // Called without a step, so the service is fetched anew instead of taken from m_Localization.
    return GetIngredientText(icingIngredientsList, CoreServices::Get<ILocalizationService>());
}

std::string IcingRecipeStep::GetIngredientText(const QuantityTable& icingIngredientsList,
                                               const ILocalizationService* localization) {
    std::string text;
    bool isFirst = true;
    for (const auto& [icingId, quantity] : icingIngredientsList) {
        if (!isFirst) {
            // The separator goes before each icing but the first: three give "A, B, C", and an
            // empty table gives an empty text.
            text += ", ";
        }
        isFirst = false;
        if (localization != nullptr) {
            const std::string key =
                fmt::format(fmt::runtime(LOCALIZED_KEY_CUSTOM_ICING_COLOR), BakingEnums::AssetNameToEnum(icingId));
            text += localization->GetText(key, key);
        }
    }
    return SetTextToBold(text);
}
