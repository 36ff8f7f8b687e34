#pragma once

#include "activities_party/hair/hair_tool.h"

#include <optional>
#include <string>
#include <string_view>

/// The hairstyles of the salon: tray item, hair theme of the character sheets, and the tool that makes it.
namespace HairAssets {

/// An unknown id comes back as it is.
std::string ItemIdToHairId(std::string_view itemId);
std::string HairIdToItemId(std::string_view hairId);
/// Null for an item that no tool makes.
std::optional<HairTool::eToolType> ItemIdToToolType(std::string_view itemId);

} // namespace HairAssets
