#pragma once

#include <string>
#include <string_view>

/// Between the ids of the dress-up's items and the themes of the character sheets. An unknown id comes back as it is.
namespace DressUpAssets {

/// The name that a child's dresses carry: "Quen" wears "QuennaDress".
std::string CharacterIdToName(std::string_view characterId);

std::string ItemIdToClothingId(std::string_view itemId);
std::string ItemIdToHatId(std::string_view itemId);
std::string ItemIdToGlassesId(std::string_view itemId);
std::string ItemIdToShoeId(std::string_view itemId);
/// Empty for a category that is none of the four.
std::string ItemIdToCharacterDressId(std::string_view category, std::string_view itemId);

/// A cut worn by any child names the wearer: "Ballerine" on "Quen" is "QuennaBallerinaDress".
std::string ClothingIdToItemId(std::string_view clothingId, std::string_view characterId);
std::string HatIdToItemId(std::string_view hatId);
std::string GlassesIdToItemId(std::string_view glassesId);
std::string ShoeIdToItemId(std::string_view shoeId);
/// Empty for a category that is none of the four.
std::string CharacterDressIdToItemId(std::string_view category, std::string_view componentOnCharacter,
                                     std::string_view characterId);

} // namespace DressUpAssets
