/*
 * Reads the settings of the payoff and text steps from the recipe file, and ties a payoff step to
 * a special order by name. The name is looked up afresh on each request, so no order pointer is
 * kept.
 */
#include "steps_finishing/payoff/payoff_recipe_step.h"

#include "core/extensions/step_xml.h"
#include "goals/special_orders/special_order_manager.h"

void PayoffRecipeStep::LoadStep(const XmlElement& element) {
    RecipeStep::LoadStep(element);
    StepXml::Read(element, TAKE_RECIPE_PHOTO_IN_PAYOFF_ATTRIBUTE, m_TakeRecipePhotoInPayoff);
}

SpecialOrder* PayoffRecipeStep::CompletedSpecialOrder() const {
    if (m_CompletedSpecialOrder.empty()) {
        return nullptr;
    }
    for (SpecialOrder* order : SpecialOrderManager::Instance().SpecialOrders()) {
        if (order->OrderName() == m_CompletedSpecialOrder) {
            return order;
        }
    }
    // A name the manager does not list gives null, so callers must check.
    return nullptr;
}

void PayoffRecipeStep::SetCompletedSpecialOrder(const SpecialOrder* order) {
    m_CompletedSpecialOrder = order != nullptr ? order->OrderName() : std::string();
}

void EmptyRecipeStep::LoadStep(const XmlElement& element) {
    RecipeStep::LoadStep(element);
    StepXml::Read(element, SCENE_TEXT_TAG, m_SceneText);
}
