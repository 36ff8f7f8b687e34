/*
 * Makes the five gesture component types known to the given registry in one call;
 * MovementController, whose constructor is protected, is not among them.
 */
#include "cooking/gestures/gesture_types.h"

#include "cooking/gestures/baking_touchable_object.h"
#include "cooking/gestures/cranking_behaviour.h"
#include "cooking/gestures/pouring_tilt.h"
#include "cooking/gestures/tilt_button.h"
#include "cooking/gestures/touch_controller.h"
#include "engine/scene/type_registry.h"

void RegisterGestureTypes(TypeRegistry& types) {
    types.Add<BakingTouchableObject, CrankingBehaviour, PouringTilt, TiltButton, TouchController>();
}
