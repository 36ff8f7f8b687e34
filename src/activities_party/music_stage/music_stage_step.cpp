/*
 * Ties the pause panel to whether the tutorial is active, asked afresh on each call.
 */
#include "activities_party/music_stage/music_stage_step.h"

#include "worldmap/tutorial/ftux_controller.h"

bool MusicStageStep::ShowPausePanel() const {
    return !FTUXController::IsActive();
}
