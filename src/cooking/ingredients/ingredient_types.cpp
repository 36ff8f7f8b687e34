#include "cooking/ingredients/ingredient_types.h"

#include "engine/scene/type_registry.h"

void RegisterIngredientTypes(TypeRegistry& types) {
}
