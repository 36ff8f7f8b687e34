/*
 * Loads a pour's settings from the recipe's XML and adds up ingredient quantities by type.
 */
#include "steps_preparation/transfer/bowl_transfer_recipe_step.h"

#include "core/extensions/step_xml.h"

void BowlTransferRecipeStep::LoadStep(const XmlElement& element) {
    RecipeStep::LoadStep(element);
    StepXml::Read(element, TRANSFER_PERCENTAGE_ATTRIBUTE_KEY, m_TransferPercentage);
    StepXml::Read(element, BOWL_TO_BEFORE_FILL_KEY, m_BowlTo_BeforeFill);
    StepXml::Read(element, BOWL_FROM_BEFORE_FILL_KEY, m_BowlFrom_BeforeFill);
    StepXml::Read(element, BOWL_TO_AFTER_FILL_KEY, m_BowlTo_AfterFill);
    StepXml::Read(element, MOVE_TO_POURING_ANCHOR_KEY, m_MoveToPouringAnchor);
    StepXml::Read(element, TRANSFER_SPECIAL_INGREDIENTS_DROPPABLE_PATH_KEY, m_TransferSpecialIngredientsDroppablePath);
    StepXml::Read(element, FINAL_BOWL_TRANSFER_IN_STEP, m_FinalBowlTransferInStep);
    // The two bowls are found through components tagged BowlFrom and BowlTo, not through attribute
    // keys like the settings above.
    m_BowlFrom = RetrieveComponentIDByTag("BowlFrom");
    m_BowlTo = RetrieveComponentIDByTag("BowlTo");
}

void BowlTransferRecipeStep::AddIngredient(QuantityTable& ingredients, const std::string& type, float quantity) {
    // Repeated calls for one type add up, so portions of 0.25 and 0.5 raise its entry by 0.75.
    ingredients[type] += quantity;
}
