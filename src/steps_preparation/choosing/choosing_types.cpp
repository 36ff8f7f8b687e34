#include "steps_preparation/choosing/choosing_types.h"

#include "engine/scene/type_registry.h"

void RegisterChoosingStepTypes(TypeRegistry& types) {
}
