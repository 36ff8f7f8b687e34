#include "worldmap/tutorial/ftux_skip_component.h"

#include "engine/input/input.h"
#include "worldmap/tutorial/ftux_controller.h"

void FTUXSkipComponent::OnUpdate() {
    // Fingers are counted, not taps: one held down skips as soon as skipping is allowed.
    if (FTUXController::IsActive() && !Input::Touches().empty() && FTUXController::IsSkippable()) {
        FTUXController::Skip();
    }
}
