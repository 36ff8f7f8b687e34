#include "app/game_types.h"

#include "core/core_types.h"
#include "desktop/desktop_types.h"
#include "engine/engine_types.h"

void RegisterGameTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
    RegisterDesktopTypes(types);
    RegisterCoreTypes(types);
}
