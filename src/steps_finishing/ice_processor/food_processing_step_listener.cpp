/*
 * Answers the ice step's events with a random voice line, a wait or both. A ready or failed blend
 * subscribes to the narrator's end of queued lines; each such end starts a delay, and when that
 * runs out PlayWarningVO drops the subscription without speaking. Disabling or destroying the
 * listener drops it too.
 */
#include "steps_finishing/ice_processor/food_processing_step_listener.h"

#include "audio/narrators/baking_vo_controller.h"
#include "cooking/appliances/automatic_blender.h"
#include "cooking/appliances/manual_blender.h"
#include "core/timing/delay_call.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "recipe_engine/recipes/recipe_step.h"
#include "steps_finishing/ice_processor/food_processing_step_view.h"
#include "steps_preparation/appliances/blend_step_view.h"

namespace {

// Stays silent when the step has no lines for the key, when their list is empty or when there is
// no narrator.
void PlayCustomVO(const RecipeStep& recipeStep, const std::string& key) {
    if (!recipeStep.CustomVOs().contains(key) || BakingVOController::IsInstanceNull()) {
        return;
    }
    const RecipeStep::VOGroup& lines = recipeStep.CustomVOs().at(key);
    if (!lines.empty()) {
        BakingVOController::Instance().PlayVO(lines[Random::Index(lines.size())], {}, false, false);
    }
}

} // namespace

void FoodProcessingStepListener::Describe(Fields& fields) {
    RecipeStepListener::Describe(fields);
    fields.AddMethod(PLAY_WARNING_VO_KEY, this, &FoodProcessingStepListener::PlayWarningVO);
}

void FoodProcessingStepListener::OnRecipeStepEvent(View& stepView, RecipeStep& recipeStep, std::string_view eventName,
                                                   const Boxed& parameter) {
    RecipeStepListener::OnRecipeStepEvent(stepView, recipeStep, eventName, parameter);
    if (eventName == FoodProcessingStepView::EVENT_READY_TO_PULSE) {
        // The event's argument picks the line: the kind of blender decides between pulsing and
        // rotating. With neither kind no line is played, yet the wait for the narrator still
        // begins.
        if (parameter.Object<AutomaticBlender>() != nullptr) {
            PlayCustomVO(recipeStep, PULSE_KEY);
        } else if (parameter.Object<ManualBlender>() != nullptr) {
            PlayCustomVO(recipeStep, ROTATE_KEY);
        }
        SubscribeToNarrator();
    } else if (eventName == BlendStepView::BLEND_SUCCESS_EVENT) {
        PlayCustomVO(recipeStep, BLENDER_SUCCESS_KEY);
    } else if (eventName == BlendStepView::BLEND_FAILED_EVENT) {
        SubscribeToNarrator();
        // Nothing here clears this again, so each wait started from now on takes 3 seconds instead
        // of 2.
        m_OnReset = true;
    }
}

void FoodProcessingStepListener::SubscribeToNarrator() {
    if (BakingVOController::IsInstanceNull()) {
        return;
    }
    // Removing first keeps one registration when a failed blend follows the ready event while the
    // listener is still subscribed.
    BakingVOController::Instance().m_OnQueuedVOsEnded.Remove(this, &FoodProcessingStepListener::PrepareToPlayWarningVO);
    BakingVOController::Instance().m_OnQueuedVOsEnded.Add(this, &FoodProcessingStepListener::PrepareToPlayWarningVO);
    m_IsSubscribed = true;
}

void FoodProcessingStepListener::UnsubscribeFromNarrator() {
    // Cleared even when the narrator is already gone, so that IsWaitingForNarrator does not stay
    // true.
    m_IsSubscribed = false;
    if (!BakingVOController::IsInstanceNull()) {
        BakingVOController::Instance().m_OnQueuedVOsEnded.Remove(this,
                                                                 &FoodProcessingStepListener::PrepareToPlayWarningVO);
    }
}

void FoodProcessingStepListener::PrepareToPlayWarningVO() {
    // The narrator can fall silent again before the delay is over; dropping the earlier call makes
    // the wait count from the latest silence.
    DelayCall::CancelWithID(m_WarningCallId);
    const float delay = m_OnReset ? WARNING_DELAY_AFTER_FAILURE : WARNING_DELAY;
    // The method is called by name, so the key must be the one registered in Describe.
    m_WarningCallId = DelayCall::BySeconds(delay, {this, [this] { CallMethod(PLAY_WARNING_VO_KEY); }});
}

void FoodProcessingStepListener::PlayWarningVO() {
    // The wait is all there is: the step's own prompts speak to the child.
    UnsubscribeFromNarrator();
}

void FoodProcessingStepListener::OnDisable() {
    RecipeStepListener::OnDisable();
    UnsubscribeFromNarrator();
}

void FoodProcessingStepListener::OnDestroy() {
    RecipeStepListener::OnDestroy();
    // The delayed call captures this listener, so it must not outlive it.
    DelayCall::CancelWithID(m_WarningCallId);
    UnsubscribeFromNarrator();
}
