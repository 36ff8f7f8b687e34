#pragma once

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

inline void PrintTo(const Color32& color, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

/// The PNG file with a text chunk of its own just after its header.
std::string WithText(std::string png, std::string_view keyword, std::string_view text);
/// The PNG file of `image`, saying that it has `density` pixels for a world unit, as the content build writes sheets.
std::string WithDensity(const Image& image, std::string_view density);

/// Matches a pixel within rounding of a colour, written as in content.
testing::Matcher<Color32> Looks(std::string_view color);

/// A small black screen, on which a world unit is a pixel and the origin is the middle.
class DrawingTest : public EngineTest {
public:
    static constexpr int SIDE = 100;

    DrawingTest();

    Camera& MainCamera() const { return *m_Camera; }
    /// Draws the screen and gives the pixel at that world position.
    static Color32 PixelAt(int x, int y) { return Screen::Capture().Pixel(x + SIDE / 2, y + SIDE / 2); }

private:
    Ref<Camera> m_Camera;
};
