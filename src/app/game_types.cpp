#include "app/game_types.h"

#include "engine/engine_types.h"

void RegisterGameTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
}
