/*
 * Turns two events of the hair styling view into spoken lines, after the base listener has handled
 * them. The step's own table of custom voice-overs decides what can be said.
 */
#include "activities_party/hair/hair_customization_step_listener.h"

#include "activities_party/hair/hair_customization_step_view.h"
#include "audio/narrators/vo_controller.h"
#include "recipe_engine/step_flows/step.h"

namespace {

void PlayCustomVO(const Step& step, const std::string& key) {
    // A step without lines for the key stays silent, as does a scene without the voice controller;
    // at() is reached only for a key that exists.
    if (step.CustomVOs().contains(key) && !VOController::IsInstanceNull()) {
        VOController::Instance().PlayRandomVO(step.CustomVOs().at(key));
    }
}

} // namespace

void HairCustomizationStepListener::OnStepEvent(View& stepView, Step& step, std::string_view eventName,
                                                const Boxed& parameter) {
    StepListener::OnStepEvent(stepView, step, eventName, parameter);
    if (eventName == HairCustomizationStepView::EVENT_HAIR_TOOL_SELECTED) {
        PlayCustomVO(step, TOOL_SELECTED_KEY);
    } else if (eventName == HairCustomizationStepView::EVENT_HAIR_TRANSFORMED) {
        PlayCustomVO(step, HAIRSTYLE_TRANSFORMED_KEY);
    }
}
