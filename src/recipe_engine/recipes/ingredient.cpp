/*
 * Builds a catalogue entry from its named text attributes. The constructor reads the category, two
 * numbers and three colours in turn; bad input is replaced by a default and never stops the entry
 * from being made.
 */
#include "recipe_engine/recipes/ingredient.h"

#include "core/text/invariant.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

#include <utility>

namespace {

// The value is written only when the text parses, so the member's default survives a missing or
// bad attribute: 1 for the intensity, 50 for UnitToMl.
void ReadNumber(const Ingredient::Attributes& attributes, const std::string& key, float& value) {
    if (!attributes.contains(key)) {
        return;
    }
    if (const std::optional<float> number = Invariant::TryParseFloat(attributes.at(key))) {
        value = *number;
    } else {
        Log::Error("The {} \"{}\" of an ingredient is not a number", key, attributes.at(key));
    }
}

// A missing colour stays clear, but one that is present and malformed turns white through
// InitColorArray.
void ReadColor(const Ingredient::Attributes& attributes, const std::string& key, Color& value) {
    if (attributes.contains(key)) {
        value = Ingredient::InitColorArray(attributes.at(key)).ToColor();
    }
}

} // namespace

Ingredient::Ingredient(std::string key, const Attributes& attributesList, bool isSingleItem)
    : m_IngredientType(std::move(key)), m_IsSingleItem(isSingleItem) {
    InitIngredients(attributesList);
}

Color32 Ingredient::InitColorArray(std::string_view colorAttribute) {
    constexpr Color32 WHITE = Color32::From(Color::WHITE);
    std::vector<uint8_t> bytes;
    const std::vector<std::string> pieces = Strings::Split(colorAttribute, ',');
    // Three parts, as in "255,0,0", give white without a message; the alpha can't be left out.
    if (pieces.size() != 4) {
        return WHITE;
    }
    for (const std::string& piece : pieces) {
        const std::optional<int> number = Invariant::TryParseInt(piece);
        // The range is tested before the cast, which would otherwise wrap 256 round to 0.
        // "255,128,0,255" passes; one bad part discards the whole colour.
        if (!number || !std::in_range<uint8_t>(*number)) {
            Log::Error("The ingredient colour \"{}\" is not made of bytes", colorAttribute);
            return WHITE;
        }
        bytes.push_back(static_cast<uint8_t>(*number));
    }
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

void Ingredient::InitIngredients(const Attributes& attributesList) {
    InitCategory(attributesList);
    if (!attributesList.contains("Intensity")) {
        Log::Warning(" The ingredient doesn't have an intensity");
    }
    ReadNumber(attributesList, "Intensity", m_Intensity);
    ReadNumber(attributesList, "UnitToMl", m_UnitToMl);
    ReadColor(attributesList, "Color", m_Tint);
    ReadColor(attributesList, "HighlightColor", m_HighlightTint);
    ReadColor(attributesList, "OutlineColor", m_OutlineTint);
}

// With no category, or an unknown one, the entry stays in OTHER. The message names the ingredient,
// so m_IngredientType must be set before this runs.
void Ingredient::InitCategory(const Attributes& attributesList) {
    if (!attributesList.contains("Category")) {
        Log::Error(" The ingredient must have a category ");
        return;
    }
    const std::string& name = attributesList.at("Category");
    if (const auto category = ParseEnum<BakingEnums::eIngredientCategory>(name)) {
        m_IngredientCategory = *category;
    } else {
        Log::Error("the provided category {} of ingredient {} is not valid as it is not defined", name,
                   m_IngredientType);
    }
}
