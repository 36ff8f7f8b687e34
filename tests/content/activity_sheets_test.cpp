#include "engine/assets/assets.h"
#include "engine/base/xml_element.h"
#include "engine/render/image.h"
#include "support/engine_test.h"

#include <set>
#include <string>

namespace {

using ActivitySheetsTest = EngineTest;

/// The sheets that a template and the templates inside it name for their sprites and particles: "Sheet" of
/// `m_AtlasData="Sheet"` and of `sprites="Sheet:A,B"`.
void CollectSheets(const XmlElement& element, std::set<std::string>& sheets) {
    if (const std::string* atlas = element.FindAttribute("m_AtlasData")) {
        sheets.insert(*atlas);
    }
    if (const std::string* sprites = element.FindAttribute("sprites")) {
        sheets.insert(sprites->substr(0, sprites->find(':')));
    }
    if (const std::string* inner = element.FindAttribute("template")) {
        if (const std::shared_ptr<const XmlElement> root = Assets::Library().LoadXml(*inner)) {
            CollectSheets(*root, sheets);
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
