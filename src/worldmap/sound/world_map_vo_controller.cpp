/*
 * Speaks the map's inactivity prompts in turn and hands the queued closing lines to VOController.
 * Timer, prompt index and queue share one per-app record, so the static methods work on the same
 * state.
 */
#include "worldmap/sound/world_map_vo_controller.h"

#include "audio/narrators/vo_constants.h"
#include "engine/base/per_app.h"
#include "video/sign_language/video_window_manager.h"
#include "worldmap/tutorial/ftux_controller.h"

namespace {

struct MapNarration {
    std::vector<VOController::sVOInfo> outroVOs;
    Timer inactivityTimer;
    size_t inactivityIndex = 0;
};

} // namespace

void WorldMapVOController::Initialize() {
    Timer& timer = InactivityTimer();
    const VideoWindowManager* window = VideoWindowManager::Find();
    // Replaces the whole timer, so the pause handling and callback have to be set after it. The
    // prompt index is left alone.
    timer = Timer(window != nullptr && window->UseVideoWindow() ? INACTIVITY_VO_WITH_ASL_DELAY : INACTIVITY_VO_DELAY);
    timer.SetIsHandlingPauseManager(true);
    timer.m_OnDone = Callback<>::Unowned(&PlayInactivityVO);
}

Timer& WorldMapVOController::InactivityTimer() {
    return PerApp<MapNarration>::Get().inactivityTimer;
}

std::vector<VOController::sVOInfo>& WorldMapVOController::OutroVOs() {
    return PerApp<MapNarration>::Get().outroVOs;
}

void WorldMapVOController::PlayInactivityVO() {
    if (FTUXController::IsActive()) {
        return;
    }
    size_t& index = PerApp<MapNarration>::Get().inactivityIndex;
    VOController::Instance().PlayVO(VOConstants::WorldMap_Inactivity_All[index]);
    // Wraps to the first prompt after the last: with three prompts, index 2 is followed by 0.
    index = (index + 1) % VOConstants::WorldMap_Inactivity_All.size();
    InactivityTimer().Restart();
}

void WorldMapVOController::PlayOutroVOs(const Callback<>& callback) {
    if (OutroVOs().empty()) {
        callback();
        return;
    }
    // Empties the queue as it hands the lines over, so a later call does not speak them again.
    VOController::Instance().PlayVOSequence(std::exchange(OutroVOs(), {}), 0.0f, callback);
}
