#include "steps_preparation/cutting/cutting_types.h"

#include "engine/scene/type_registry.h"

void RegisterCuttingStepTypes(TypeRegistry& types) {
}
