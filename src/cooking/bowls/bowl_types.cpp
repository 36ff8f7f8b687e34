#include "cooking/bowls/bowl_types.h"

#include "engine/scene/type_registry.h"

void RegisterBowlTypes(TypeRegistry& types) {
}
