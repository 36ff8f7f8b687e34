/*
 * Answers the two candle events of the blow step with a spoken line taken from the step's own
 * custom lines. The base listener handles every event first, and other event names get nothing
 * more here.
 */
#include "steps_finishing/candles/blow_step_listener.h"

#include "audio/narrators/baking_vo_controller.h"
#include "engine/platform/random.h"
#include "recipe_engine/recipes/recipe_step.h"
#include "steps_finishing/candles/blow_recipe_step_view.h"

namespace {

void PlayCustomVO(const RecipeStep& recipeStep, const std::string& key) {
    if (!recipeStep.CustomVOs().contains(key)) {
        return;
    }
    const RecipeStep::VOGroup& lines = recipeStep.CustomVOs().at(key);
    // A missing key or an empty group stays silent; the check also keeps the random index from
    // being drawn from zero lines.
    if (!lines.empty()) {
        BakingVOController::Instance().PlayVO(lines[Random::Index(lines.size())], {}, false, false);
    }
}

} // namespace

void BlowStepListener::OnRecipeStepEvent(View& stepView, RecipeStep& recipeStep, std::string_view eventName,
                                         const Boxed& parameter) {
    RecipeStepListener::OnRecipeStepEvent(stepView, recipeStep, eventName, parameter);
    if (eventName == BlowRecipeStepView::EVENT_BLOW_COMPLETE) {
        PlayCustomVO(recipeStep, COMPLETE_KEY);
    } else if (eventName == BlowRecipeStepView::EVENT_BLOW_INACTIVITY) {
        PlayCustomVO(recipeStep, INACTIVITY_KEY);
    }
}
