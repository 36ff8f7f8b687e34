#pragma once

#include "core/values/ordered_map.h"
#include "recipe_engine/units/baking_enums.h"

#include <string>

/// So much of an ingredient of the catalogue.
class RecipeIngredient {
public:
    using eUnit = BakingEnums::eIngredientUnit;

    /// The quantity as a cook writes it: "2", "3/4" or "1 1/2".
    RecipeIngredient(std::string type, std::string fraction, eUnit quantUnit);
    RecipeIngredient(std::string type, float quantity, eUnit quantUnit);

    [[nodiscard]] const std::string& IngredientType() const { return m_IngredientType; }
    [[nodiscard]] const std::string& Fraction() const { return m_Fraction; }
    [[nodiscard]] float Quantity() const { return m_Quantity; }
    void SetQuantity(float quantity) { m_Quantity = quantity; }
    [[nodiscard]] float InitialQuantity() const { return m_InitialQuantity; }
    [[nodiscard]] eUnit QuantityUnit() const { return m_QuantityUnit; }

    void AddQuantity(float quantity);
    void RemoveQuantity(float quantity) { m_Quantity -= quantity; }

private:
    std::string m_IngredientType;
    std::string m_Fraction;
    float m_Quantity;
    float m_InitialQuantity;
    eUnit m_QuantityUnit;
};

// Both are keyed by ingredient or item id.
using RecipeIngredientTable = OrderedMap<std::string, RecipeIngredient>;
using QuantityTable = OrderedMap<std::string, float>;
