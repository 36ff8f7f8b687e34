/*
 * Translates in both directions between item ids and character sheet themes. Hats, glasses and
 * shoes each have a table that is searched by either column. Dresses have no full table: an id is
 * split into a wearer and a cut, and put together again from the same two lists. The two functions
 * that take a category only choose which of these translations to run.
 */
#include "activities_party/wardrobe/dress_up_assets.h"

#include "activities_party/wardrobe/theme_table.h"

namespace {

// A dress is named after its wearer and its cut; with no cut it is the wearer's own.
constexpr ItemTheme WEARERS[] = {
    {"Quenna", "Quen"}, {"Kirsa", "Kirsa"}, {"Citro", "Citro"}, {"Ambro", "Ambro"}, {"Pimsy", "Pim"}, {"Tilly", "TDW"},
};
// The ids keep the word "Dress", so they can be compared directly with what is left of an item id
// once the wearer's name is cut off.
constexpr ItemTheme CUTS[] = {
    {"BallerinaDress", "Ballerine"},
    {"FlowerDress", "Flower"},
    {"FrillyDress", "Froufrou"},
    {"PrincessDress", "Queen"},
};

// A theme occurs once within a table, which keeps the reverse look-up exact, but not across
// tables: "Star" is GoldStarsTiara here and BallerinaShoes among the shoes. Look closely at
// similar ids too, as GoldStarsTiara gives "Star" and GoldStarTiara gives "Wave".
constexpr ItemTheme HATS[] = {
    {"QuennaHat", "Quen"},      {"BlueHeartsTiara", "Heart"}, {"BlueJewelsTiara", "Jowel"}, {"KirsaHat", "Kirsa"},
    {"GoldHeartTiara", "Gold"}, {"GoldLoopsTiara", "Boucle"}, {"GoldStarsTiara", "Star"},   {"GoldStarTiara", "Wave"},
    {"CitroHat", "Citro"},      {"AmbroHat", "Ambro"},        {"PimsyHat", "Pim"},          {"TillyHat", "TDW"},
};

constexpr ItemTheme GLASSES[] = {
    {"BlackGlasses", "Black"},   {"BlueGlasses", "Zestrel"}, {"PinkGlasses", "Barkbun"},
    {"PurpleGlasses", "Violet"}, {"YellowGlasses", "Heart"},
};

constexpr ItemTheme SHOES[] = {
    {"BallerinaShoes", "Star"}, {"QuennaShoes", "Quen"},    {"BluePearlShoes", "Pearl"}, {"BowShoes", "Boucle"},
    {"KirsaShoes", "Kirsa"},    {"CitroShoes", "Citro"},    {"AmbroShoes", "Ambro"},     {"PinkBoots", "Winter"},
    {"PimsyShoes", "Pim"},      {"SparklyShoes", "Shinny"}, {"TillyShoes", "TDW"},
};

bool Has(std::string_view category, std::string_view part) {
    return category.find(part) != std::string_view::npos;
}

} // namespace

std::string DressUpAssets::CharacterIdToName(std::string_view characterId) {
    return ThemeTable::ItemOf(WEARERS, characterId);
}

std::string DressUpAssets::ItemIdToClothingId(std::string_view itemId) {
    for (const auto& [name, ownTheme] : WEARERS) {
        // No wearer's name begins another's, so at most one row passes. "QuennaBallerinaDress"
        // leaves "BallerinaDress" and gives "Ballerine"; "PimsyDress" leaves "Dress" and gives
        // "Pim".
        if (!itemId.starts_with(name)) {
            continue;
        }
        const std::string_view cut = itemId.substr(name.size());
        if (cut == "Dress") {
            return std::string(ownTheme);
        }
        if (const auto* row = std::ranges::find(CUTS, cut, &ItemTheme::itemId); row != std::end(CUTS)) {
            return std::string(row->themeId);
        }
    }
    // Also reached when the wearer is known but the rest is not a dress: "QuennaHat" comes back
    // whole.
    return std::string(itemId);
}

std::string DressUpAssets::ItemIdToHatId(std::string_view itemId) {
    return ThemeTable::ThemeOf(HATS, itemId);
}

std::string DressUpAssets::ItemIdToGlassesId(std::string_view itemId) {
    return ThemeTable::ThemeOf(GLASSES, itemId);
}

std::string DressUpAssets::ItemIdToShoeId(std::string_view itemId) {
    return ThemeTable::ThemeOf(SHOES, itemId);
}

std::string DressUpAssets::ItemIdToCharacterDressId(std::string_view category, std::string_view itemId) {
    // The test is for a part of the name, with case counting, so "Glass" and "Glasses" both reach
    // the glasses. The first match wins.
    if (Has(category, "Dress")) {
        return ItemIdToClothingId(itemId);
    }
    if (Has(category, "Hat")) {
        return ItemIdToHatId(itemId);
    }
    if (Has(category, "Glass")) {
        return ItemIdToGlassesId(itemId);
    }
    return Has(category, "Shoes") ? ItemIdToShoeId(itemId) : "";
}

std::string DressUpAssets::ClothingIdToItemId(std::string_view clothingId, std::string_view characterId) {
    for (const auto& [name, ownTheme] : WEARERS) {
        // Own themes are tried first and settle the wearer by themselves: "Pim" gives "PimsyDress"
        // whatever characterId says.
        if (clothingId == ownTheme) {
            return std::string(name) + "Dress";
        }
    }
    // A cut's theme has lost its wearer, so characterId supplies the name: "Queen" on "TDW" gives
    // "TillyPrincessDress". An unknown character id is put in front unchanged.
    if (const auto* row = std::ranges::find(CUTS, clothingId, &ItemTheme::themeId); row != std::end(CUTS)) {
        return CharacterIdToName(characterId) + std::string(row->itemId);
    }
    return std::string(clothingId);
}

std::string DressUpAssets::HatIdToItemId(std::string_view hatId) {
    return ThemeTable::ItemOf(HATS, hatId);
}

std::string DressUpAssets::GlassesIdToItemId(std::string_view glassesId) {
    return ThemeTable::ItemOf(GLASSES, glassesId);
}

std::string DressUpAssets::ShoeIdToItemId(std::string_view shoeId) {
    return ThemeTable::ItemOf(SHOES, shoeId);
}

std::string DressUpAssets::CharacterDressIdToItemId(std::string_view category, std::string_view componentOnCharacter,
                                                    std::string_view characterId) {
    if (Has(category, "Dress")) {
        return ClothingIdToItemId(componentOnCharacter, characterId);
    }
    if (Has(category, "Hat")) {
        return HatIdToItemId(componentOnCharacter);
    }
    if (Has(category, "Glass")) {
        return GlassesIdToItemId(componentOnCharacter);
    }
    return Has(category, "Shoes") ? ShoeIdToItemId(componentOnCharacter) : "";
}
