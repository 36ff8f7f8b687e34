/*
 * Looks up the balloon carried under "Balloon"; the first non-null component decides, so null also
 * comes back when that one is of another type.
 */
#include "activities_party/balloons/balloon_step_item.h"

#include "activities_party/balloons/balloon_step_component.h"

BalloonStepComponent* BalloonStepItem::GetBalloonStepComponent() const {
    if (!Components().contains(BALLOON_COMPONENT_ID)) {
        return nullptr;
    }
    for (const Ref<StepComponent>& component : Components().at(BALLOON_COMPONENT_ID)) {
        if (component) {
            return dynamic_cast<BalloonStepComponent*>(component.Get());
        }
    }
    return nullptr;
}
