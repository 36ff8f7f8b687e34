#pragma once

#include "flow/minigames/minigame_manager.h"

#include <map>

namespace GameEnums {

/// The six children, by the names that their clothes and ramps carry.
enum class eCharacters { TDW, Quen, Ambro, Citro, Kirsa, Pim };

/// Which module runs each activity.
MinigameManager::ModuleTable MinigameData();
std::vector<WorldMap::eMiniGameId> RetrieveWishableActivities();

} // namespace GameEnums

namespace GameConstants {

/// Every activity but the music stage, which makes its own.
extern const std::map<WorldMap::eMiniGameId, std::string_view> IN_GAME_MUSIC;

} // namespace GameConstants
