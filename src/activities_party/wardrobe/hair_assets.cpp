/*
 * Answers three questions from one table with linear searches: the theme of an item, the item of a
 * theme, and the tool for an item. A new hairstyle needs a single row for all three.
 */
#include "activities_party/wardrobe/hair_assets.h"

#include <algorithm>

namespace {

using Tool = HairTool::eToolType;

struct Hairstyle {
    std::string_view itemId;
    std::string_view hairId;
    Tool tool;
};

// Item ids and hair ids must each stay unique, because a search stops at the first match.
constexpr Hairstyle HAIRSTYLES[] = {
    {"QuennaHairStyle", "Quen", Tool::STRAIGHTENER},
    {"KirsaHairStyle", "Kirsa", Tool::STRAIGHTENER},
    {"CitroHairStyle", "Citro", Tool::BRAIDER},
    {"AmbroHairStyle", "Ambro", Tool::HAIRDRYER},
    {"PimsyHairStyle", "Pim", Tool::STRAIGHTENER},
    {"TillyHairStyle", "TDW", Tool::HAIRDRYER},
    {"Bun", "Bun", Tool::SCISSORS},
};

} // namespace

std::string HairAssets::ItemIdToHairId(std::string_view itemId) {
    const auto* row = std::ranges::find(HAIRSTYLES, itemId, &Hairstyle::itemId);
    return std::string(row != std::end(HAIRSTYLES) ? row->hairId : itemId);
}

std::string HairAssets::HairIdToItemId(std::string_view hairId) {
    const auto* row = std::ranges::find(HAIRSTYLES, hairId, &Hairstyle::hairId);
    return std::string(row != std::end(HAIRSTYLES) ? row->itemId : hairId);
}

std::optional<HairTool::eToolType> HairAssets::ItemIdToToolType(std::string_view itemId) {
    const auto* row = std::ranges::find(HAIRSTYLES, itemId, &Hairstyle::itemId);
    // A tool has no neutral value to fall back on, so a miss gives nullopt where the id look-ups
    // return their key.
    return row != std::end(HAIRSTYLES) ? std::optional(row->tool) : std::nullopt;
}
