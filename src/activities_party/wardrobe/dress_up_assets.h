#pragma once

#include <string>
#include <string_view>

/// From the ids of the dress-up's items to the themes of the character sheets. An unknown id comes back as it is.
namespace DressUpAssets {

std::string ItemIdToClothingId(std::string_view itemId);
std::string ItemIdToHatId(std::string_view itemId);
std::string ItemIdToGlassesId(std::string_view itemId);
std::string ItemIdToShoeId(std::string_view itemId);
/// Empty for a category that is none of the four.
std::string ItemIdToCharacterDressId(std::string_view category, std::string_view itemId);

} // namespace DressUpAssets
