#include "steps_preparation/appliances/appliance_step_types.h"

#include "engine/scene/type_registry.h"

void RegisterApplianceStepTypes(TypeRegistry& types) {
}
