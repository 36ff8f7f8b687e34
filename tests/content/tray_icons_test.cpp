#include "engine/assets/assets.h"
#include "engine/base/xml_element.h"
#include "flow/presentation/sprites/orvik_sprite_atlas_data.h"
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using TrayIconsTest = EngineTest;

constexpr std::string_view ICON_ATLAS_PREFIX = "SpriteAtlases/Tray/Icons/";
// The recipe tray's item is a square of this size, and its window shows three of them whole round the middle one.
constexpr float ITEM_SIZE = 120.0f;

/// How far from its pivot the sprite reaches, along each axis.
Vector2 Reach(const SpriteData& sprite) {
    Vector2 reach(0.0f);
    for (const Vector3& vertex : sprite.Vertices()) {
        reach.x = std::max(reach.x, std::abs(vertex.x));
        reach.y = std::max(reach.y, std::abs(vertex.y));
    }
    return reach;
}

void ExpectIconsFit(const XmlElement& scrollData, const std::string& recipe) {
    const std::string atlasName = scrollData.AttributeOr("spriteAtlas");
    // An item template of its own lays its picture out itself.
    if (atlasName.empty() || !scrollData.AttributeOr("itemPrefab").empty()) {
        return;
    }
    const auto atlas = Assets::Load<OrvikSpriteAtlasData>(std::string(ICON_ATLAS_PREFIX) + atlasName);
    ASSERT_NE(atlas, nullptr) << recipe << ": " << atlasName;
    const float spacing = std::stof(scrollData.AttributeOr("spacing", "0"));
    const float limit = (ITEM_SIZE + spacing) / 2.0f;
    for (const XmlElement& item : scrollData.children) {
        const std::string name = item.AttributeOr("name");
        const std::optional<int> id = atlas->FindSpriteId(name);
        ASSERT_TRUE(id) << recipe << ": " << atlasName << " has no " << name;
        const Vector2 reach = Reach(atlas->GetSpriteDataByIndex(*id));
        EXPECT_LE(reach.y, limit) << recipe << ": " << name;
        EXPECT_LE(reach.x, limit) << recipe << ": " << name;
    }
}

void ExpectTrayIconsFit(const XmlElement& element, const std::string& recipe) {
    if (element.tag == "ScrollData") {
        ExpectIconsFit(element, recipe);
        return;
    }
    for (const XmlElement& child : element.children) {
        ExpectTrayIconsFit(child, recipe);
    }
}

} // namespace

// Centred on its pivot, each icon keeps within half an item's pitch of it: the items at the window's ends show whole,
// a candle's flame or a glass's rim is not cut off at the tray's lip, and neighbours do not overlap.
TEST_F(TrayIconsTest, RecipeTrayIconsStayWithinTheirPlaceInTheWindow) {
    AssetLibrary& library = Assets::Library();
    int recipeCount = 0;
    for (const std::string& path : library.List("XML/Recipes")) {
        const std::shared_ptr<const XmlElement> root = library.LoadXml(path);
        if (!root || root->tag != "recipe") {
            continue;
        }
        ExpectTrayIconsFit(*root, path);
        ++recipeCount;
    }
    EXPECT_GT(recipeCount, 0);
}
