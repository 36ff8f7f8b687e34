#include "steps_preparation/transfer/transfer_types.h"

#include "engine/scene/type_registry.h"

void RegisterTransferStepTypes(TypeRegistry& types) {
}
