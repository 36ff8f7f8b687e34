/*
 * Writes a slush record to a loose attribute table and reads it back, tolerating missing keys and
 * values of another type. Colour components are saved as text and read either as numbers or as
 * text. Missing keys leave the glass, the straw and the empty flag as they were, while the colour
 * is always rebuilt.
 */
#include "steps_finishing/slush/slush_entity_data.h"

#include "core/text/invariant.h"
#include "core/values/boxed_convert.h"

#include <algorithm>

namespace {

/// Written with a point; a record from a device that writes a comma reads back the same.
std::optional<float> ReadComponent(const Boxed& value) {
    // A text such as "0,5" becomes "0.5" before parsing. Text that is still no number gives no
    // value, and the caller then uses 0.
    if (value.IsNumber()) {
        return static_cast<float>(value.Number());
    }
    std::string text = value.ToString();
    std::ranges::replace(text, ',', '.');
    return Invariant::TryParseFloat(text);
}

} // namespace

void SlushEntityData::SaveAttributes(LooseTable& attributes) const {
    EntityData::SaveAttributes(attributes);
    attributes.Set(ENTITY_GLASS_TYPE_KEY, m_GlassType);
    // Alpha is not written; loading always sets it to 1.
    attributes.Set(ENTITY_COLOR_RED_KEY, Invariant::ToString(m_AverageColor.r));
    attributes.Set(ENTITY_COLOR_GREEN_KEY, Invariant::ToString(m_AverageColor.g));
    attributes.Set(ENTITY_COLOR_BLUE_KEY, Invariant::ToString(m_AverageColor.b));
    attributes.Set(ENTITY_STRAW_TYPE_KEY, m_StrawType);
    attributes.Set(ENTITY_SLUSH_EMPTY_KEY, m_Empty);
}

void SlushEntityData::LoadAttributes(const LooseTable& attributes) {
    EntityData::LoadAttributes(attributes);
    if (attributes.Contains(ENTITY_GLASS_TYPE_KEY)) {
        const Boxed type = attributes.Get(ENTITY_GLASS_TYPE_KEY);
        const auto* text = type.TryAs<std::string>();
        // A value that is present but not a string clears the type, whereas a missing key keeps
        // it.
        m_GlassType = text != nullptr ? *text : std::string();
    }
    // Starts from opaque black, so a component without a key ends up as 0 and does not keep its
    // earlier value.
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    const std::pair<const char*, float*> components[] = {
        {ENTITY_COLOR_RED_KEY, &color.r}, {ENTITY_COLOR_GREEN_KEY, &color.g}, {ENTITY_COLOR_BLUE_KEY, &color.b}};
    for (const auto& [key, component] : components) {
        if (attributes.Contains(key)) {
            *component = ReadComponent(attributes.Get(key)).value_or(0.0f);
        }
    }
    m_AverageColor = color;
    if (attributes.Contains(ENTITY_STRAW_TYPE_KEY)) {
        const Boxed straw = attributes.Get(ENTITY_STRAW_TYPE_KEY);
        const auto* text = straw.TryAs<std::string>();
        m_StrawType = text != nullptr ? *text : std::string();
    }
    if (attributes.Contains(ENTITY_SLUSH_EMPTY_KEY)) {
        // An unreadable value counts as not empty, but without the key the flag keeps its value,
        // which is true in a new record.
        m_Empty = BoxedConvert::TryTo<bool>(attributes.Get(ENTITY_SLUSH_EMPTY_KEY)).value_or(false);
    }
}
