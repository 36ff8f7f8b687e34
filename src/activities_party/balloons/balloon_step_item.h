#pragma once

#include "recipe_engine/items/step_item.h"

class BalloonStepComponent;

/// Carries one balloon from the balloon step to the outro.
class BalloonStepItem : public StepItem {
public:
    static constexpr const char* BALLOON_COMPONENT_ID = "Balloon";

    /// The first of its "Balloon" components; null when it has none.
    [[nodiscard]] BalloonStepComponent* GetBalloonStepComponent() const;
};
