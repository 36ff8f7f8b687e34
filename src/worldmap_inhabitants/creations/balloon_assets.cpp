/*
 * Turns a balloon's item id into its sprite name, and a sprite name into its animation sprite
 * name, by searching two small fixed tables. The steps chain: "AmbroBalloon" gives "BalloonAmbro",
 * which gives "BallloonAmbro".
 */
#include "worldmap_inhabitants/creations/balloon_assets.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

using NamePair = std::pair<std::string_view, std::string_view>;

// The array's size is written out, so adding a row means raising the count too.
constexpr std::array<NamePair, 11> ITEM_ID_TO_SPRITE_NAME = {{
    {"QuennaBalloon", "BalloonQuenna"},
    {"KirsaBalloon", "BalloonKirsa"},
    {"GreenBalloon", "BalloonGreen"},
    {"CitroBalloon", "BalloonCitro"},
    {"AmbroBalloon", "BalloonAmbro"},
    {"PinkBalloon", "BalloonPink"},
    {"MauveBalloon", "BalloonMauve"},
    {"PurpleBalloon", "BalloonPurple"},
    {"PimsyBalloon", "BalloonPim"},
    {"RedBalloon", "BalloonRed"},
    {"YellowBalloon", "BalloonYellow"},
}};

// The spellings are deliberate lookup results; tidying one changes the name handed to callers.
constexpr std::array<NamePair, 2> SPRITE_NAME_TO_ANIMATION_SPRITE_NAME = {{
    {"BalloonAmbro", "BallloonAmbro"},
    {"BalloonKirsa", "BalloonKirs"},
}};

template <std::size_t N>
std::string Lookup(const std::array<NamePair, N>& table, const std::string& key) {
    for (const auto& [from, to] : table) {
        if (from == key) {
            return std::string(to);
        }
    }
    // An unlisted key comes back unchanged, so "BalloonGreen" keeps its name in the animation
    // table.
    return key;
}

} // namespace

std::string BalloonAssets::ItemIdToSpriteName(const std::string& itemId) {
    return Lookup(ITEM_ID_TO_SPRITE_NAME, itemId);
}

std::string BalloonAssets::SpriteNameToAnimationSpriteName(const std::string& spriteName) {
    return Lookup(SPRITE_NAME_TO_ANIMATION_SPRITE_NAME, spriteName);
}
