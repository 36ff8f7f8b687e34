#include "engine/engine_types.h"

#include "engine/scene/type_registry.h"

void RegisterEngineTypes(TypeRegistry& types) {
    // One line for each folder of the engine that has components or assets.
}
