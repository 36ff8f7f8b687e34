#pragma once

#include "core/state/context.h"

namespace WorldMap::GameFlow {

/// What the map is doing as a whole. The new-wish id has no final E: the scenes spell it so.
enum class eStateId {
    LOADING_STATE,
    INTRO_STATE,
    RUNNING_STATE,
    PAYOFF_STATE,
    NEW_WISH_STAT,
    MAIN_MENU_STATE,
    BLOCK_STATE
};

} // namespace WorldMap::GameFlow

/// The map's game flow. It steers the map's touch and camera states.
class GameFlowContext : public Context {
public:
    [[nodiscard]] bool IsIn(WorldMap::GameFlow::eStateId id) const;
};
