#include "activities_party/wardrobe/hair_assets.h"

#include "activities_party/wardrobe/theme_table.h"

namespace {

constexpr ItemTheme HAIRSTYLES[] = {
    {"QuennaHairStyle", "Quen"},
    {"KirsaHairStyle", "Kirsa"},
    {"CitroHairStyle", "Citro"},
    {"AmbroHairStyle", "Ambro"},
    {"PimsyHairStyle", "Pim"},
    {"TillyHairStyle", "TDW"},
    {"Bun", "Bun"},
};

} // namespace

std::string HairAssets::ItemIdToHairId(std::string_view itemId) {
    return ThemeTable::ThemeOf(HAIRSTYLES, itemId);
}
