/*
 * Gathers the registration of gestures, ingredients, bowls, desserts and appliances into one call,
 * passing the same registry to each group in turn.
 */
#include "cooking/cooking_types.h"

#include "cooking/appliances/appliance_types.h"
#include "cooking/bowls/bowl_types.h"
#include "cooking/desserts/dessert_types.h"
#include "cooking/gestures/gesture_types.h"
#include "cooking/ingredients/ingredient_types.h"

void RegisterCookingTypes(TypeRegistry& types) {
    RegisterGestureTypes(types);
    RegisterIngredientTypes(types);
    RegisterBowlTypes(types);
    RegisterDessertTypes(types);
    RegisterApplianceTypes(types);
}
