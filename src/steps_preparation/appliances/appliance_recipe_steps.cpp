/*
 * Reads the extra attributes of the blender and timer-dial steps, after the base step has loaded
 * its own.
 */
#include "steps_preparation/appliances/appliance_recipe_steps.h"

#include "core/extensions/step_xml.h"
#include "core/text/invariant.h"
#include "engine/base/log.h"

void BlendRecipeStep::LoadStep(const XmlElement& element) {
    RecipeStep::LoadStep(element);
    m_HasLid = StepXml::LenientBool(element, BLENDER_LID_ATTRIBUTE_KEY, true);
}

void BakingConventionnalRecipeStep::LoadStep(const XmlElement& element) {
    RecipeStep::LoadStep(element);
    // Set first, so that a missing or unreadable timer leaves the default; only the unreadable one
    // is logged.
    m_BakeDuration = DEFAULT_BAKE_DURATION;
    const std::string* timer = element.FindAttribute(ATTRIBUTE_TIMER);
    if (!timer) {
        return;
    }
    if (const std::optional<float> minutes = Invariant::TryParseFloat(*timer)) {
        m_BakeDuration = *minutes;
    } else {
        StepXml::LogBadAttribute(element, ATTRIBUTE_TIMER);
    }
}
