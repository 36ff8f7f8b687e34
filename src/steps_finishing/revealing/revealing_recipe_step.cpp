/*
 * Reads the painting step's settings from its XML element after the base step has read its own. An
 * absent attribute leaves the current value, while an unparsable threshold becomes 0 and an
 * unparsable flag false.
 */
#include "steps_finishing/revealing/revealing_recipe_step.h"

#include "core/text/invariant.h"
#include "engine/base/xml_element.h"

void RevealingRecipeStep::LoadStep(const XmlElement& element) {
    RecipeStep::LoadStep(element);
    if (const std::string* threshold = element.FindAttribute("completionThreshold")) {
        m_CompletionThreshold = Invariant::TryParseFloat(*threshold).value_or(0.0f);
    }
    if (const std::string* parent = element.FindAttribute("canvasParent")) {
        m_CanvasParent = *parent;
    }
    if (const std::string* all = element.FindAttribute("mustFillAllCanvas")) {
        m_CompleteOnAllCanvasFilled = Invariant::TryParseBool(*all).value_or(false);
    }
}
