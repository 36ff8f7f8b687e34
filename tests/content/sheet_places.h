#pragma once

#include "engine/assets/assets.h"
#include "engine/render/image.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

// The sprites of a built sheet as its ".regions" file and first page hold them, for tests that check one sheet's
// sprites against another's.
namespace SheetPlaces {

/// Where a sprite lies on its sheet's page, in the page's pixels.
struct Place {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The sprites of a sheet by name, as its ".regions" file lists them: name, page, x, y, width, height, then its pivot.
inline std::map<std::string, Place> PlacesOf(const std::string& sheet) {
    const AssetFile* file = Assets::Library().FindFile(sheet + ".regions");
    EXPECT_NE(file, nullptr) << "no regions for " << sheet;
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

inline Image PageOf(const std::string& sheet) {
    const AssetFile* file = Assets::Library().FindFile(sheet + "_Page0.png");
    EXPECT_NE(file, nullptr) << sheet;
    return file == nullptr ? Image() : Image::Decode(file->Read());
}

/// The pixels in which two places of the same size differ.
inline int DifferingPixels(const Image& page, const Place& place, const Image& otherPage, const Place& other) {
    int differing = 0;
    for (int y = 0; y < place.height; ++y) {
        for (int x = 0; x < place.width; ++x) {
            differing += page.Pixel(place.x + x, place.y + y) == otherPage.Pixel(other.x + x, other.y + y) ? 0 : 1;
        }
    }
    return differing;
}

} // namespace SheetPlaces
