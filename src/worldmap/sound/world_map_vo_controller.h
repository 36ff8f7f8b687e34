#pragma once

#include "audio/narrators/vo_controller.h"
#include "core/timing/timer.h"

/// The narrator on the map: a prompt now and then, and the lines that are spoken as the map closes.
class WorldMapVOController {
public:
    static constexpr float INACTIVITY_VO_DELAY = 20.0f;
    /// The sign-language window signs each prompt, which takes longer.
    static constexpr float INACTIVITY_VO_WITH_ASL_DELAY = 25.0f;

    /// The prompts go on from the line at which the last visit left them.
    static void Initialize();
    /// The map's screen ticks it.
    static Timer& InactivityTimer();
    static std::vector<VOController::sVOInfo>& OutroVOs();

    static void PlayInactivityVO();
    /// With no lines to speak it calls back at once.
    static void PlayOutroVOs(const Callback<>& callback);
};
