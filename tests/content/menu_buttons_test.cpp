#include "content/sheet_places.h"
#include "engine/assets/assets.h"
#include "engine/render/image.h"
#include "support/engine_test.h"

#include <map>
#include <sstream>
#include <string>

namespace {

using namespace SheetPlaces;

using MenuButtonsTest = EngineTest;

} // namespace

// The main menu and the map under it keep their few round buttons in a sheet of their own: each is the round
// buttons' own picture, pixel for pixel, so that a button changed in one sheet cannot look different on these screens.
TEST_F(MenuButtonsTest, AreTheRoundButtonsOwnPictures) {
    const std::map<std::string, Place> own = PlacesOf("SpriteAtlases/MenuButtons");
    const std::map<std::string, Place> all = PlacesOf("SpriteAtlases/Buttons");
    const Image ownPage = PageOf("SpriteAtlases/MenuButtons");
    const Image allPage = PageOf("SpriteAtlases/Buttons");
    ASSERT_FALSE(own.empty());
    for (const auto& [name, place] : own) {
        const auto found = all.find(name);
        ASSERT_NE(found, all.end()) << name << " is no round button";
        const Place& original = found->second;
        ASSERT_EQ(place.width, original.width) << name;
        ASSERT_EQ(place.height, original.height) << name;
        EXPECT_EQ(DifferingPixels(ownPage, place, allPage, original), 0) << name;
    }
}
