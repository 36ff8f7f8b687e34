/*
 * Reads a food colouring step from XML and builds its texts from the items added so far. The
 * loaded texts are localization keys, which are also passed as their own fallback. Colour ids
 * become keys through AssetNameToEnum, and the resulting names are put in bold before they fill
 * the sentence.
 */
#include "steps_preparation/adding/add_food_coloring_recipe_step.h"

#include "core/extensions/step_xml.h"
#include "core/singletons/core_services.h"
#include "localization/i_localization_service.h"
#include "steps_preparation/adding/recipe_text.h"

using RecipeText::FormatText;

namespace {

constexpr std::string_view COLOR_NAME_SEPARATOR = ", ";
constexpr std::string_view INGREDIENT_LINE_PREFIX = "• ";

const ILocalizationService* Localization() {
    return CoreServices::Get<ILocalizationService>();
}

} // namespace

void AddFoodColoringRecipeStep::LoadStep(const XmlElement& element) {
    RecipeStep::LoadStep(element);
    StepXml::Read(element, FOOD_COLORING_INSTRUCTION_TAG, m_FoodColoringInstruction);
    StepXml::Read(element, FOOD_COLORING_INGREDIENT_TAG, m_FoodColoringIngredient);
    // The count starts at 0, a value that the very first drop already meets in the step view's
    // check.
    StepXml::Read(element, NUMBER_OF_REQUIRED_DROPS_TAG, m_NumberOfRequiredDrops);
}

std::string AddFoodColoringRecipeStep::GetFoodColoringName() const {
    return AddedItems().empty() ? std::string() : AddedItems().begin()->first;
}

// Empty until a colour has been added; GetInstruction relies on the same condition and so shows no
// sentence with a gap in it.
std::string AddFoodColoringRecipeStep::GetSelectedItemText() const {
    const ILocalizationService* localization = Localization();
    const std::string color = GetFoodColoringName();
    if (color.empty() || localization == nullptr) {
        return {};
    }
    const std::string key = BakingEnums::AssetNameToEnum(color);
    return localization->GetText(key, key);
}

std::string AddFoodColoringRecipeStep::GetInstruction() const {
    const ILocalizationService* localization = Localization();
    if (GetFoodColoringName().empty() || m_FoodColoringInstruction.empty() || localization == nullptr) {
        return {};
    }
    return FormatText(localization->GetText(m_FoodColoringInstruction, m_FoodColoringInstruction),
                      {SetTextToBold(GetSelectedItemText())});
}

std::string AddFoodColoringRecipeStep::GetIngredientText() const {
    const ILocalizationService* localization = Localization();
    if (m_FoodColoringIngredient.empty() || AddedItems().empty()) {
        return {};
    }
    std::string names;
    // The table is keyed by colour, so a colour appears once however many drops it has. The
    // separator is added when a name is already there: Red and Blue give "Red, Blue", and Red
    // alone gets no comma.
    for (const auto& [color, drops] : AddedItems()) {
        if (localization == nullptr) {
            continue;
        }
        if (!names.empty()) {
            names += COLOR_NAME_SEPARATOR;
        }
        const std::string key = BakingEnums::AssetNameToEnum(color);
        names += localization->GetText(key, key);
    }
    std::string text = SetTextToBold(names);
    if (localization != nullptr) {
        text = FormatText(localization->GetText(m_FoodColoringIngredient, m_FoodColoringIngredient), {text});
    }
    return text.empty() ? text : std::string(INGREDIENT_LINE_PREFIX) + text;
}
