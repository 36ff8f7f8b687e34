#include "content/sheet_places.h"
#include "engine/assets/assets.h"
#include "engine/base/xml_element.h"
#include "engine/render/image.h"
#include "support/engine_test.h"

#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

using namespace SheetPlaces;

using ActivitySheetsTest = EngineTest;

/// The sheets that a template and the templates inside it or made by it name for their sprites and particles:
/// "Sheet" of `m_AtlasData="Sheet"` and of `sprites="Sheet:A,B"`.
void CollectSheets(const XmlElement& element, std::set<std::string>& sheets) {
    if (const std::string* atlas = element.FindAttribute("m_AtlasData")) {
        sheets.insert(*atlas);
    }
    if (const std::string* sprites = element.FindAttribute("sprites")) {
        sheets.insert(sprites->substr(0, sprites->find(':')));
    }
    // A template is named as the object's own, or by a field that makes it at run time ("@Path").
    for (const XmlElement::Attribute& attribute : element.attributes) {
        const bool isTemplate = attribute.name == "template" || attribute.value.starts_with('@');
        const std::string path = attribute.value.starts_with('@') ? attribute.value.substr(1) : attribute.value;
        if (isTemplate) {
            if (const std::shared_ptr<const XmlElement> root = Assets::Library().LoadXml(path)) {
                CollectSheets(*root, sheets);
            }
        }
    }
    for (const XmlElement& child : element.children) {
        CollectSheets(child, sheets);
    }
}

/// Pixels of the sheet's first page at its full detail.
int PixelsOf(const std::string& sheet) {
    const AssetFile* page = Assets::Library().FindFile(sheet + "_Page0.png");
    if (page == nullptr) {
        ADD_FAILURE() << "no page for " << sheet;
        return 0;
    }
    const Image::Size size = Image::Measure(page->Read());
    return size.width * size.height;
}

} // namespace

// Every activity shows the child's wish in its request panel, and the children kept from the map come along with their
// sparkles and footprints: for those few small sprites, an activity holds a small sheet rather than the map's scenery
// and markers, which take tens of megabytes on a large screen. The cast is drawn whole, and is the one large sheet.
TEST_F(ActivitySheetsTest, TheWishAndTheKeptChildrenNameNoLargeSheetButTheCast) {
    constexpr int MOST_PIXELS = 1024 * 1024;
    for (const char* path : {"Prefabs/Requests/RequestBubble", "Prefabs/Characters/Character"}) {
        const std::shared_ptr<const XmlElement> root = Assets::Library().LoadXml(path);
        ASSERT_NE(root, nullptr) << path;
        std::set<std::string> sheets;
        CollectSheets(*root, sheets);
        EXPECT_FALSE(sheets.empty()) << path;
        for (const std::string& sheet : sheets) {
            if (sheet != "SpriteAtlases/Cast") {
                EXPECT_LE(PixelsOf(sheet), MOST_PIXELS) << path << " names " << sheet;
            }
        }
    }
}

// The small sheet's sprites are the map's own, pixel for pixel: a wish looks the same in an activity as on the map.
TEST_F(ActivitySheetsTest, TheWishesSheetDrawsItsSpritesAsTheMapDoes) {
    const std::map<std::string, Place> own = PlacesOf("SpriteAtlases/WorldMap/Wishes");
    const Image ownPage = PageOf("SpriteAtlases/WorldMap/Wishes");
    ASSERT_FALSE(own.empty());
    for (const char* sheet : {"SpriteAtlases/WorldMap/Markers", "SpriteAtlases/WorldMap/Scenery"}) {
        const std::map<std::string, Place> map = PlacesOf(sheet);
        const Image mapPage = PageOf(sheet);
        for (const auto& [name, place] : own) {
            const auto found = map.find(name);
            if (found == map.end()) {
                continue;
            }
            const Place& original = found->second;
            ASSERT_EQ(place.width, original.width) << name;
            ASSERT_EQ(place.height, original.height) << name;
            EXPECT_EQ(DifferingPixels(ownPage, place, mapPage, original), 0)
                << name << " differs from " << sheet << "'s";
        }
    }
    // Each of them is one of the map's.
    const std::map<std::string, Place> markers = PlacesOf("SpriteAtlases/WorldMap/Markers");
    const std::map<std::string, Place> scenery = PlacesOf("SpriteAtlases/WorldMap/Scenery");
    for (const auto& [name, place] : own) {
        EXPECT_TRUE(markers.contains(name) || scenery.contains(name)) << name << " is none of the map's";
    }
}
