#include "cooking/appliances/appliance_types.h"

#include "engine/scene/type_registry.h"

void RegisterApplianceTypes(TypeRegistry& types) {
}
