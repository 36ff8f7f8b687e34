/*
 * Enters the ingredient containers and their add animations into the type registry that the caller
 * passes in.
 */
#include "cooking/ingredients/ingredient_types.h"

#include "cooking/ingredients/animations/egg_slide_animation.h"
#include "cooking/ingredients/animations/ingredient_drop_animation.h"
#include "cooking/ingredients/animations/liquid_animation.h"
#include "cooking/ingredients/animations/liquid_drops_animation.h"
#include "cooking/ingredients/animations/particle_animation.h"
#include "cooking/ingredients/animations/powder_animation.h"
#include "cooking/ingredients/animations/spoon_animation.h"
#include "cooking/ingredients/food_coloring_ingredient_object.h"
#include "cooking/ingredients/ingredient_egg.h"
#include "cooking/ingredients/melting_ingredient_object.h"
#include "cooking/ingredients/melting_tiltable_ingredient_object.h"
#include "cooking/ingredients/tappable_particle_ingredient_object.h"
#include "cooking/ingredients/tiltable_ingredient_object.h"
#include "engine/scene/type_registry.h"

// The containers and the animations form two separate lists, with base classes named beside the
// classes derived from them. A class missing from both is not registered here.
void RegisterIngredientTypes(TypeRegistry& types) {
    // TappableIngredientObject and NonMeltingTappableIngredientObject have no include of their own
    // above; they arrive through the headers of related containers, so removing an include that
    // seems spare can break this list.
    types.Add<IngredientObject, TappableIngredientObject, TappableParticleIngredientObject,
              FoodColoringIngredientObject, MeltingIngredientObject, NonMeltingTappableIngredientObject,
              TiltableIngredientObject, UnitTiltableIngredientObject, MeltingTiltableIngredientObject, IngredientEgg>();
    types.Add<GenericDropIngredientAnimation, PowderAnimation, SpoonAnimation, EggAnimation, EggSlideAnimation,
              IngredientDropAnimation, LiquidAnimation, LiquidDropsAnimation, ParticleAnimation, BowlParticleAnimation,
              TappableIngredientParticleAnimation>();
}
