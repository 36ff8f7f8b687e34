#pragma once

#include <string>

/// The names under which a balloon design's pictures are drawn, in the balloon activity and on the map.
namespace BalloonAssets {

/// An id that the table lacks is its own sprite name.
std::string ItemIdToSpriteName(const std::string& itemId);
/// Two designs spell their animation pictures differently.
std::string SpriteNameToAnimationSpriteName(const std::string& spriteName);

} // namespace BalloonAssets
