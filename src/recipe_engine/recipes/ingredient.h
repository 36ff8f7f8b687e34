#pragma once

#include "core/values/ordered_map.h"
#include "engine/math/color.h"
#include "recipe_engine/units/baking_enums.h"

#include <string>

/// One entry of the catalogue.
class Ingredient {
public:
    using Attributes = OrderedMap<std::string, std::string>;

    static constexpr float DEFAULT_ML_TO_UNIT_CONVERSION = 50.0f;

    Ingredient(std::string key, const Attributes& attributesList, bool isSingleItem);

    /// Four bytes between commas; opaque white for anything else.
    static Color32 InitColorArray(std::string_view colorAttribute);

    [[nodiscard]] const std::string& IngredientType() const { return m_IngredientType; }
    [[nodiscard]] BakingEnums::eIngredientCategory IngredientCategory() const { return m_IngredientCategory; }
    [[nodiscard]] Color Tint() const { return m_Tint; }
    [[nodiscard]] Color HighlightTint() const { return m_HighlightTint; }
    [[nodiscard]] Color OutlineTint() const { return m_OutlineTint; }
    /// How much a millilitre of it weighs in the colour of a mixture.
    [[nodiscard]] float Intensity() const { return m_Intensity; }
    [[nodiscard]] float UnitToMl() const { return m_UnitToMl; }
    /// Whether two mentions in a step stay two things to add, as eggs do.
    [[nodiscard]] bool IsSingleItem() const { return m_IsSingleItem; }

private:
    void InitIngredients(const Attributes& attributesList);
    void InitCategory(const Attributes& attributesList);

    std::string m_IngredientType;
    BakingEnums::eIngredientCategory m_IngredientCategory = BakingEnums::eIngredientCategory::OTHER;
    Color m_Tint = Color::CLEAR;
    Color m_HighlightTint = Color::CLEAR;
    Color m_OutlineTint = Color::CLEAR;
    float m_Intensity = 1.0f;
    float m_UnitToMl = DEFAULT_ML_TO_UNIT_CONVERSION;
    bool m_IsSingleItem;
};
