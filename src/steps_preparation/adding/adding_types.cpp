#include "steps_preparation/adding/adding_types.h"

#include "engine/scene/type_registry.h"

void RegisterAddingStepTypes(TypeRegistry& types) {
}
