/*
 * Reads cooks' quantities into numbers and tracks how much of an ingredient is left. Text is split
 * at the space and then at the slash, so "1 1/2" becomes 1 + 1/2 = 1.5, and a part that is not a
 * number counts as 0.
 */
#include "recipe_engine/units/recipe_ingredient.h"

#include "core/text/invariant.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace {

float NumberOrZero(std::string_view text) {
    return Invariant::TryParseFloat(text).value_or(0.0f);
}

float ParseFraction(std::string_view text) {
    const std::vector<std::string> terms = Strings::Split(text, '/');
    if (terms.size() != 2) {
        return NumberOrZero(text);
    }
    const float denominator = NumberOrZero(terms[1]);
    if (denominator == 0.0f) {
        Log::Error("The quantity {} divides by zero", text);
        return 0.0f;
    }
    return NumberOrZero(terms[0]) / denominator;
}

float ParseQuantity(std::string_view text) {
    const std::vector<std::string> words = Strings::Split(text, ' ');
    if (words.size() == 2) {
        return NumberOrZero(words[0]) + ParseFraction(words[1]);
    }
    return words.empty() ? 0.0f : ParseFraction(words[0]);
}

} // namespace

// The text is parsed before it is moved into m_Fraction, where it replaces the number's text set
// by the other constructor.
RecipeIngredient::RecipeIngredient(std::string type, std::string fraction, eUnit quantUnit)
    : RecipeIngredient(std::move(type), ParseQuantity(fraction), quantUnit) {
    m_Fraction = std::move(fraction);
}

RecipeIngredient::RecipeIngredient(std::string type, float quantity, eUnit quantUnit)
    : m_IngredientType(std::move(type)),
      m_Fraction(Invariant::ToString(quantity)),
      m_Quantity(quantity),
      m_InitialQuantity(quantity),
      m_QuantityUnit(quantUnit) {}

// A positive addition makes the new total the initial quantity; removals leave that mark alone.
void RecipeIngredient::AddQuantity(float quantity) {
    m_Quantity += quantity;
    if (quantity > 0.0f) {
        m_InitialQuantity = m_Quantity;
    }
}
