/*
 * Holds the settings of a cutting step, read from its XML element, and the table of what has been
 * cut so far. AddIngredientsForStep fills the table while the step is played. The ingredient text
 * and the instruction are both written from that table, so they change with the cuts.
 */
#include "steps_preparation/cutting/ingredient_cutting_recipe_step.h"

#include "core/extensions/step_xml.h"
#include "core/singletons/core_services.h"
#include "engine/base/log.h"
#include "engine/base/xml_element.h"
#include "localization/i_localization_service.h"

IngredientCuttingRecipeStep::IngredientCuttingRecipeStep()
    : m_Localization(CoreServices::Get<ILocalizationService>()) {}

void IngredientCuttingRecipeStep::LoadStep(const XmlElement& element) {
    RecipeStep::LoadStep(element);
    // An element without attributes keeps the defaults: no limits, dropping on, sliding off.
    if (element.attributes.empty()) {
        return;
    }
    if (const std::string* maximum = element.FindAttribute("maxNumberOfIngredientToAdd")) {
        GetUserValuesFromConfig(*maximum, m_MaxNumberOfIngredientToAdd);
    }
    StepXml::Read(element, "minNumberOfIngredientToAdd", m_MinNumberOfIngredientToAdd);
    StepXml::Read(element, "willDrop", m_WillDrop);
    StepXml::Read(element, "willSlide", m_WillSlide);
    StepXml::Read(element, "droppablePath", m_DroppablePath);
    StepXml::Read(element, "addIngredientsToStep", m_AddIngredientsToStep);
}

void IngredientCuttingRecipeStep::AddIngredientsForStep(const std::string& type, float quantity,
                                                        BakingEnums::eIngredientUnit unit) {
    // Two cuts of one unit each make a single entry of 2. A refused unit is logged and leaves the
    // entry as it was; the caller is not told.
    if (m_AddedIngredients.contains(type)) {
        RecipeIngredient& added = m_AddedIngredients.at(type);
        if (added.QuantityUnit() != unit) {
            Log::Error("Trying to add a different unit to an already added ingredient");
            return;
        }
        added.SetQuantity(added.Quantity() + quantity);
        return;
    }
    m_AddedIngredients.emplace(type, RecipeIngredient(type, quantity, unit));
}

std::string IngredientCuttingRecipeStep::GetIngredientText() const {
    return GetIngredientText(m_AddedIngredients, m_Localization);
}

std::string IngredientCuttingRecipeStep::GetInstruction() const {
    return GetIngredientText(m_AddedIngredients, m_Localization);
}

std::string IngredientCuttingRecipeStep::GetIngredientText(const RecipeIngredientTable& addedItems) {
    // A static call has no step whose stored service it could use, so it asks for the service each
    // time.
    return GetIngredientText(addedItems, CoreServices::Get<ILocalizationService>());
}

std::string IngredientCuttingRecipeStep::GetIngredientText(const RecipeIngredientTable& addedItems,
                                                           const ILocalizationService* localization) {
    std::string text;
    // The separator goes before each entry but the first, so three entries get two commas and an
    // empty table gives no names at all.
    bool isFirst = true;
    for (const auto& [type, ingredient] : addedItems) {
        if (!isFirst) {
            text += ", ";
        }
        isFirst = false;
        if (localization != nullptr) {
            const std::string key = "INGREDIENT_" + BakingEnums::AssetNameToEnum(type);
            text += localization->GetText(key, key);
        }
    }
    return SetTextToBold(text);
}
