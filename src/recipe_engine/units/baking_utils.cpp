/*
 * Turns recipe amounts into millilitres, blends ingredient tints into one colour, rounds amounts
 * to kitchen fractions and measures scene objects. The quantity and tint functions look
 * ingredients up by id in RecipeManager. Tints are weighted by converted volume, so a change to
 * ConvertToMillimiters shifts colours as well as totals. GetSmoothieAverageTint starts from
 * GetAverageTint and passes the result through AdjustAverageTint. One fraction table serves both
 * the text and the percentage rounding.
 */
#include "recipe_engine/units/baking_utils.h"

#include "engine/math/math.h"
#include "engine/render/renderer.h"
#include "recipe_engine/recipes/recipe_manager.h"

#include <algorithm>

using BakingEnums::eIngredientCategory;
using BakingEnums::eIngredientUnit;

namespace BakingUtils {
namespace {

constexpr float ML_PER_CUP = 250.0f;
/// Far more than a real one, so that a spoonful shows in the bowl.
constexpr float ML_PER_TEASPOON = 24.93f;
constexpr float PALE_CHANNEL = 0.7f;
constexpr int WHOLE_PERCENTAGE = 100;

// `below` is an exclusive upper limit in percent, so 4 falls in the first row and 5 already counts
// as a quarter.
struct KitchenFraction {
    float below;
    int percentage;
    const char* text;
};

// Must stay in ascending order of `below`, because NearestFraction takes the first row that fits.
// Most limits lie about midway between neighbours, such as 29 between 25 and 33.
constexpr KitchenFraction FRACTIONS[] = {{5, 0, ""},      {29, 25, "1/4"}, {42, 33, "1/3"},
                                         {58, 50, "1/2"}, {71, 66, "2/3"}, {88, 75, "3/4"}};

/// Null for what rounds up to a whole.
const KitchenFraction* NearestFraction(float percentage) {
    for (const KitchenFraction& fraction : FRACTIONS) {
        if (percentage < fraction.below) {
            return &fraction;
        }
    }
    return nullptr;
}

// Without a RecipeManager nothing matches, so both GetQuantity overloads then return 0.
bool IsOfCategory(const std::string& ingredientId, eIngredientCategory category) {
    const Ingredient* ingredient =
        RecipeManager::IsInstanceNull() ? nullptr : RecipeManager::Instance().Ingredients().Find(ingredientId);
    return ingredient != nullptr && ingredient->IngredientCategory() == category;
}

// An ingredient missing from the table counts as fully mixed in.
float MixedRatioOf(const std::string& ingredientId, const QuantityTable& mixedRatios) {
    return mixedRatios.contains(ingredientId) ? mixedRatios.at(ingredientId) : 1.0f;
}

// The clamp is needed because raising a bright channel can overshoot: 0.9 * 1.2 gives 1.08, which
// becomes 1. Alpha is left as it was.
Color ScaleChannels(const Color& color, float red, float green, float blue) {
    return {Math::Clamp01(color.r * red), Math::Clamp01(color.g * green), Math::Clamp01(color.b * blue), color.a};
}

} // namespace

// Two cups give 500. A drop counts as one millilitre, and UNIT asks the manager for the
// ingredient's own factor, so that case needs a live RecipeManager.
float ConvertToMillimiters(const std::string& ingredientId, float quantity, eIngredientUnit unit) {
    switch (unit) {
    case eIngredientUnit::CUP:
        return quantity * ML_PER_CUP;
    case eIngredientUnit::TEASPOON:
        return quantity * ML_PER_TEASPOON;
    case eIngredientUnit::UNIT:
        return quantity * RecipeManager::Instance().GetIngredientUnitToMillimeter(ingredientId);
    case eIngredientUnit::DROP:
    case eIngredientUnit::ML:
        return quantity;
    }
    return 0.0f;
}

float GetQuantity(const RecipeIngredientTable& ingredients, eIngredientCategory category) {
    float sum = 0.0f;
    for (const auto& [id, amount] : ingredients) {
        // This test comes first, so the UNIT conversion below is reached only when the manager
        // exists.
        if (IsOfCategory(id, category)) {
            sum += ConvertToMillimiters(amount.IngredientType(), amount.Quantity(), amount.QuantityUnit());
        }
    }
    return sum;
}

float GetQuantity(const QuantityTable& ingredients, eIngredientCategory category) {
    float sum = 0.0f;
    for (const auto& [id, quantity] : ingredients) {
        if (IsOfCategory(id, category)) {
            sum += quantity;
        }
    }
    return sum;
}

// Keeps a running weighted mean. The first weight is the whole sum, so its lerp factor is 1 and
// white is replaced entirely; with weights 10 and then 30, the second tint is blended in at 30/40
// = 0.75. White remains when nothing has weight.
Color GetAverageTint(const QuantityTable& ingredients, const QuantityTable& mixedRatios) {
    const RecipeManager& manager = RecipeManager::Instance();
    const RecipeIngredientTable& totals = manager.CurrentRecipeIngredients();
    Color tint = Color::WHITE;
    float weightSum = 0.0f;
    for (const auto& [id, quantity] : ingredients) {
        const Ingredient* ingredient = manager.Ingredients().Find(id);
        const float mixedRatio = MixedRatioOf(id, mixedRatios);
        // Also guards the `totals.at(id)` below, which needs the id to be in the current recipe.
        if (ingredient == nullptr || !totals.contains(id) || mixedRatio <= 0.0f) {
            continue;
        }
        // The table holds bare numbers, so the unit comes from the current recipe's entry for the
        // same id.
        const float millilitres = ConvertToMillimiters(id, quantity, totals.at(id).QuantityUnit());
        const float weight = millilitres * ingredient->Intensity() * mixedRatio;
        weightSum += weight;
        // A zero weight, such as from zero intensity, would otherwise divide 0 by 0 when it comes
        // first.
        if (weight != 0.0f) {
            tint = Math::Lerp(tint, ingredient->Tint(), weight / weightSum);
        }
    }
    return tint;
}

// The adjustment runs once for each ingredient that has begun to mix in, so its effect compounds;
// a single ingredient keeps its plain tint.
Color GetSmoothieAverageTint(const QuantityTable& ingredients, const QuantityTable& mixedRatios) {
    Color tint = GetAverageTint(ingredients, mixedRatios);
    if (ingredients.size() < 2) {
        return tint;
    }
    for (const auto& [id, quantity] : ingredients) {
        if (MixedRatioOf(id, mixedRatios) > 0.0f) {
            tint = AdjustAverageTint(tint);
        }
    }
    return tint;
}

Color AdjustAverageTint(const Color& color) {
    constexpr float LESS = COLOR_CHANNEL_REDUCTION_RATIO;
    constexpr float MORE = COLOR_CHANNEL_AUGMENTATION_RATIO;
    // When even the lowest channel is above the limit the colour is near white, and is returned
    // untouched.
    if (std::min({color.r, color.g, color.b}) > PALE_CHANNEL) {
        return color;
    }
    switch (GetLowestColourChannel(color)) {
    case eColorChannel::RED:
        return ScaleChannels(color, LESS, MORE, MORE);
    case eColorChannel::GREEN:
        return ScaleChannels(color, LESS, LESS, MORE);
    case eColorChannel::BLUE:
        return ScaleChannels(color, MORE, MORE, LESS);
    case eColorChannel::NONE:
        break;
    }
    return ScaleChannels(color, 1.0f, 1.0f, 1.0f);
}

// A spread above 0.1 means the colour already has a clear hue. For 0.5, 0.45, 0.42 the spread is
// 0.08 and blue is lowest. On a tie red wins over green, and green over blue. The exact comparison
// works because `lowest` is a copy of one of the channels.
eColorChannel GetLowestColourChannel(const Color& color) {
    const auto [lowest, highest] = std::minmax({color.r, color.g, color.b});
    if (highest - lowest > MIN_COLOR_CHANNEL_DIFFERENCE) {
        return eColorChannel::NONE;
    }
    if (color.r == lowest) {
        return eColorChannel::RED;
    }
    return color.g == lowest ? eColorChannel::GREEN : eColorChannel::BLUE;
}

// For 1.5 the whole part is 1 and the rest 50 percent, giving "1 1/2"; for 1.9 the rest is 90,
// past the last row, so the result is "2".
std::string ConvertFloatToFraction(float quantity) {
    const int whole = Math::FloorToInt(quantity);
    const KitchenFraction* fraction = NearestFraction((quantity - static_cast<float>(whole)) * WHOLE_PERCENTAGE);
    if (fraction == nullptr) {
        // Adding in long long keeps the largest int from overflowing.
        return std::to_string(std::max(whole, 0) + 1LL);
    }
    if (whole < 1) {
        return fraction->text;
    }
    return fraction->percentage == 0 ? std::to_string(whole) : fmt::format("{} {}", whole, fraction->text);
}

int RoundToNearestRecipeFraction(float percentage) {
    const KitchenFraction* fraction = NearestFraction(percentage);
    return fraction != nullptr ? fraction->percentage : WHOLE_PERCENTAGE;
}

float GetHeightExtent(const SceneObject& object) {
    const std::vector<Renderer*> renderers = object.GetComponentsInChildren<Renderer>();
    if (renderers.empty()) {
        return 0.0f;
    }
    // Starts from a real renderer's bounds, since an empty box at the origin would stretch the
    // result towards it.
    Bounds bounds = renderers.front()->WorldBounds();
    for (const Renderer* renderer : renderers) {
        bounds.Encapsulate(renderer->WorldBounds());
    }
    return bounds.Extents().y;
}

// Multiplies local scales from the object up to its root; a null transform gives a scale of 1.
Vector3 GetWorldScale(const Transform* transform) {
    Vector3 scale(1.0f);
    const SceneObject* object = transform != nullptr ? &transform->Owner() : nullptr;
    for (; object != nullptr; object = object->Parent()) {
        scale *= object->GetTransform().LocalScale();
    }
    return scale;
}

Transform* FindTransformInHierarchy(Transform& from, std::string_view name) {
    for (const SceneObject* object : from.Owner().Subtree()) {
        if (object->Name() == name) {
            return &object->GetTransform();
        }
    }
    return nullptr;
}

} // namespace BakingUtils
