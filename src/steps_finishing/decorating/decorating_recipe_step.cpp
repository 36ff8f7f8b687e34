/*
 * Reads a decorating step's settings from its XML element. The base step loads first, then each
 * attribute found replaces one field, while a missing attribute leaves the field's earlier value,
 * at first the default from the header.
 */
#include "steps_finishing/decorating/decorating_recipe_step.h"

#include "core/text/invariant.h"
#include "engine/base/xml_element.h"

namespace {

void ReadScale(const XmlElement& element, std::string_view name, float& scale) {
    if (const std::string* text = element.FindAttribute(name)) {
        scale = Invariant::ParseFloat(*text, Invariant::NumberStyle::ANY);
    }
}

} // namespace

void DecoratingRecipeStep::LoadStep(const XmlElement& element) {
    RecipeStep::LoadStep(element);
    if (const std::string* type = element.FindAttribute(DECORATIVE_TYPE_TAG)) {
        m_DecorativeType = *type;
    }
    if (const std::string* bounding = element.FindAttribute(BOUNDING_OBJECT_TAG)) {
        m_BoundingObject = *bounding;
    }
    if (const std::string* anchor = element.FindAttribute(DEFAULT_ANCHOR_TAG)) {
        m_DefaultAnchor = *anchor;
    }
    if (const std::string* minimum = element.FindAttribute(MIN_REQUIRED_TAG)) {
        // Text that does not parse as an integer counts as 0, a minimum that even an empty stage
        // meets.
        m_MinRequiredDecorations = Invariant::TryParseInt(*minimum, Invariant::NumberStyle::ANY).value_or(0);
    }
    ReadScale(element, STICKER_START_SCALE, m_StickerStartScale);
    ReadScale(element, STICKER_DRAG_SCALE, m_DragScale);
    ReadScale(element, STICKER_MAX_SCALE, m_StickerMaxScale);
}
