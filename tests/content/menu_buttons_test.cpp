#include "engine/assets/assets.h"
#include "engine/render/image.h"
#include "support/engine_test.h"

#include <map>
#include <sstream>
#include <string>

namespace {

using MenuButtonsTest = EngineTest;

/// Where a sprite lies on its sheet's page, in the page's pixels.
struct Place {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The sprites of a sheet by name, as its ".regions" file lists them: name, page, x, y, width, height, then its pivot.
std::map<std::string, Place> PlacesOf(const std::string& sheet) {
    const AssetFile* file = Assets::Library().FindFile(sheet + ".regions");
    EXPECT_NE(file, nullptr) << sheet;
    std::map<std::string, Place> places;
    if (file == nullptr) {
        return places;
    }
    std::istringstream lines(file->Read());
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string name;
        std::string page;
        Place place;
        if (fields >> name >> page >> place.x >> place.y >> place.width >> place.height) {
            places[name] = place;
        }
    }
    return places;
}

Image PageOf(const std::string& sheet) {
    const AssetFile* file = Assets::Library().FindFile(sheet + "_Page0.png");
    EXPECT_NE(file, nullptr) << sheet;
    return file == nullptr ? Image() : Image::Decode(file->Read());
}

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
        int differing = 0;
        for (int y = 0; y < place.height; ++y) {
            for (int x = 0; x < place.width; ++x) {
                const Color32 a = ownPage.Pixel(place.x + x, place.y + y);
                const Color32 b = allPage.Pixel(original.x + x, original.y + y);
                differing += a == b ? 0 : 1;
            }
        }
        EXPECT_EQ(differing, 0) << name;
    }
}
