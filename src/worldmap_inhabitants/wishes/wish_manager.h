#pragma once

#include "core/state/mini_game_id.h"
#include "goals/requests/request_manager.h"

#include <optional>
#include <span>
#include <string>

namespace WorldMap::Wish {

/// Chooses what a character wishes for next, and remembers whether the child has ever granted a wish.
class WishManager {
public:
    static constexpr const char* FIRST_WISH_SUCCEED_KEY = "FIRST_WISH_SUCCEED";
    /// Wishes and what they ask for draw on this stream of chance: seeded, it gives a recorded play the same wishes
    /// however the map's animations happen to draw.
    static constexpr const char* CHANCE_STREAM = RequestManager::CHANCE_STREAM;

    static WishManager& Instance();
    static bool IsInstanceNull();
    static void OnLoad();

    virtual ~WishManager() = default;

    /// A uniform draw among the activities other than the last one; that one again when it is all there is.
    [[nodiscard]] virtual std::optional<std::string>
    GetNewWish(std::optional<WorldMap::eMiniGameId> lastMiniGameId,
               std::span<const WorldMap::eMiniGameId> availableActivities) const;

    [[nodiscard]] static bool FirstWishSucceed();
    /// The first grant gives every character without a wish one, with narration.
    static void SetFirstWishSucceed(bool hasSucceeded);
};

} // namespace WorldMap::Wish
