/*
 * Registers the types of six kinds of preparation step by calling each one's own function in turn;
 * a new kind needs its header included and its call added here.
 */
#include "steps_preparation/steps_preparation_types.h"

#include "steps_preparation/adding/adding_types.h"
#include "steps_preparation/appliances/appliance_step_types.h"
#include "steps_preparation/choosing/choosing_types.h"
#include "steps_preparation/cutting/cutting_types.h"
#include "steps_preparation/mixing/mixing_types.h"
#include "steps_preparation/transfer/transfer_types.h"

void RegisterStepsPreparationTypes(TypeRegistry& types) {
    RegisterAddingStepTypes(types);
    RegisterChoosingStepTypes(types);
    RegisterMixingStepTypes(types);
    RegisterTransferStepTypes(types);
    RegisterCuttingStepTypes(types);
    RegisterApplianceStepTypes(types);
}
