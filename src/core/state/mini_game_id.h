#pragma once

namespace WorldMap {

/// The activities that a booth can start.
enum class eMiniGameId {
    NONE,
    BALLOON,
    DRESS_UP,
    MUSIC_STAGE,
    HAIR_SALON,
    CAKE,
    RAINBOW_SLUSH,
    FLOWER,
    STEP_EAT,
    STEP_DRINK,
    FIREWORKS
};

} // namespace WorldMap
