#include "steps_preparation/mixing/mixing_types.h"

#include "engine/scene/type_registry.h"

void RegisterMixingStepTypes(TypeRegistry& types) {
}
