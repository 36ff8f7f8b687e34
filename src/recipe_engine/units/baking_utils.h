#pragma once

#include "engine/math/color.h"
#include "engine/math/vectors.h"
#include "recipe_engine/units/recipe_ingredient.h"

class SceneObject;
class Transform;

/// Kitchen arithmetic. Ingredients that the catalogue or the current recipe does not know are passed over.
namespace BakingUtils {

inline constexpr float COLOR_CHANNEL_REDUCTION_RATIO = 0.8f;
inline constexpr float COLOR_CHANNEL_AUGMENTATION_RATIO = 1.2f;
inline constexpr float MIN_COLOR_CHANNEL_DIFFERENCE = 0.1f;

enum class eColorChannel { NONE, RED, GREEN, BLUE };

float ConvertToMillimiters(const std::string& ingredientId, float quantity, BakingEnums::eIngredientUnit unit);
/// In millilitres.
float GetQuantity(const RecipeIngredientTable& ingredients, BakingEnums::eIngredientCategory category);
/// As stored, with no conversion.
float GetQuantity(const QuantityTable& ingredients, BakingEnums::eIngredientCategory category);

// `mixedRatios` holds, for each special ingredient, how far its first piece is mixed in.
Color GetAverageTint(const QuantityTable& ingredients, const QuantityTable& mixedRatios = {});
Color GetSmoothieAverageTint(const QuantityTable& ingredients, const QuantityTable& mixedRatios = {});
/// Pushes a greyish colour away from grey.
Color AdjustAverageTint(const Color& color);
/// NONE for a colour that is not greyish.
eColorChannel GetLowestColourChannel(const Color& color);

/// The nearest kitchen fraction, such as "1 1/2"; empty for next to nothing.
std::string ConvertFloatToFraction(float quantity);
int RoundToNearestRecipeFraction(float percentage);

/// Half the height of what the object draws; 0 when it draws nothing.
float GetHeightExtent(const SceneObject& object);
/// Rotations are not taken into account.
Vector3 GetWorldScale(const Transform* transform);
Transform* FindTransformInHierarchy(Transform& from, std::string_view name);

} // namespace BakingUtils
