#pragma once

#include "steps_finishing/revealing/revealing_recipe_step.h"

class ILocalizationService;

/// A step in which icings from the tray are spread over the cake; the icings used name it in the recipe's texts.
class IcingRecipeStep : public RevealingRecipeStep {
public:
    static constexpr const char* LOCALIZED_KEY_CUSTOM_ICING_COLOR = "INGREDIENT_{0}";

    IcingRecipeStep();

    [[nodiscard]] std::string GetIngredientText() const override;
    [[nodiscard]] std::string GetInstruction() const override;
    /// The icings' localized names, joined by ", " and made bold.
    static std::string GetIngredientText(const QuantityTable& icingIngredientsList);

private:
    static std::string GetIngredientText(const QuantityTable& icingIngredientsList,
                                         const ILocalizationService* localization);

    const ILocalizationService* m_Localization = nullptr;
};
