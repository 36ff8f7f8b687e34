/*
 * Adds the dessert type to the registry it is given.
 */
#include "cooking/desserts/dessert_types.h"

#include "cooking/desserts/dessert.h"
#include "engine/scene/type_registry.h"

void RegisterDessertTypes(TypeRegistry& types) {
    types.Add<Dessert>();
}
