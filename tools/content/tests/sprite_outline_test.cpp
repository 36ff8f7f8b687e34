#include "art/sprite_outline.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace {

constexpr double EDGE = 1e-6;
/// In pixels, across a triangle at its narrowest.
constexpr double MOST_SLENDER = 0.25;

using Shape = std::function<bool(double x, double y)>;

Image Drawn(int width, int height, const Shape& shape, uint8_t alpha = 255) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (shape(x + 0.5, y + 0.5)) {
                image.At(x, y) = {255, 255, 255, alpha};
            }
        }
    }
    return image;
}

bool InTriangle(OutlinePoint p, OutlinePoint a, OutlinePoint b, OutlinePoint c, double edge) {
    const auto side = [p](OutlinePoint from, OutlinePoint to) {
        return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
    };
    const double ab = side(a, b);
    const double bc = side(b, c);
    const double ca = side(c, a);
    return (ab >= -edge && bc >= -edge && ca >= -edge) || (ab <= edge && bc <= edge && ca <= edge);
}

int TrianglesOver(const SpriteOutline& outline, OutlinePoint p, double edge = EDGE) {
    int count = 0;
    for (size_t i = 0; i + 2 < outline.indices.size(); i += 3) {
        count += InTriangle(p, outline.corners[outline.indices[i]], outline.corners[outline.indices[i + 1]],
                            outline.corners[outline.indices[i + 2]], edge)
                     ? 1
                     : 0;
    }
    return count;
}

/// Whether any pixel within `reach` of this one shows something.
bool NearVisible(const Image& image, int x, int y, int reach) {
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < image.Width() && ny < image.Height() && image.At(nx, ny).alpha > 0) {
                return true;
            }
        }
    }
    return false;
}

struct OutlineCase {
    const char* name;
    int width;
    int height;
    Shape shape;
    uint8_t alpha = 255;
};

void PrintTo(const OutlineCase& shape, std::ostream* out) {
    *out << shape.name;
}

class SpriteOutlineTest : public testing::TestWithParam<OutlineCase> {};

TEST_P(SpriteOutlineTest, CoversEveryPixelNearAVisibleOneOnceAndStaysInThePicture) {
    const OutlineCase& shape = GetParam();
    const Image image = Drawn(shape.width, shape.height, shape.shape, shape.alpha);
    const SpriteOutline outline = OutlineOf(image);
    ASSERT_EQ(outline.indices.size() % 3, 0U);
    for (const OutlinePoint corner : outline.corners) {
        EXPECT_TRUE(corner.x >= -EDGE && corner.y >= -EDGE && corner.x <= image.Width() + EDGE &&
                    corner.y <= image.Height() + EDGE)
            << corner.x << "," << corner.y;
    }
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (NearVisible(image, x, y, OUTLINE_REACH)) {
                // The pixel's corners, the middles of its sides and its centre.
                for (const double v : {0.0, 0.5, 1.0}) {
                    for (const double u : {0.0, 0.5, 1.0}) {
                        ASSERT_GE(TrianglesOver(outline, {x + u, y + v}), 1) << "cut at " << x + u << "," << y + v;
                    }
                }
            }
            // Points off every grid line lie in one triangle at most: no pixel is blended twice.
            ASSERT_LE(TrianglesOver(outline, {x + 0.37, y + 0.61}, -EDGE), 1) << "twice at " << x << "," << y;
        }
    }
    EXPECT_LE(outline.Area(), static_cast<double>(image.Width()) * image.Height() + EDGE);
    // A sliver maps pixels to texels by a matrix too close to singular for the painter to judge its detail.
    for (size_t i = 0; i + 2 < outline.indices.size(); i += 3) {
        const OutlinePoint a = outline.corners[outline.indices[i]];
        const OutlinePoint b = outline.corners[outline.indices[i + 1]];
        const OutlinePoint c = outline.corners[outline.indices[i + 2]];
        const double twiceArea = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
        const double longest = std::max(
            {std::hypot(b.x - a.x, b.y - a.y), std::hypot(c.x - b.x, c.y - b.y), std::hypot(a.x - c.x, a.y - c.y)});
        EXPECT_GT(twiceArea / longest, MOST_SLENDER) << "a sliver at " << a.x << "," << a.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SpriteOutlineTest,
    testing::Values(
        OutlineCase{"Disc", 160, 120, [](double x, double y) { return std::hypot(x - 80, (y - 60) * 1.3) < 55; }},
        OutlineCase{"FaintGlow", 200, 200, [](double x, double y) { return std::hypot(x - 100, y - 100) < 90; }, 1},
        OutlineCase{"Wave", 400, 140,
                    [](double x, double y) { return std::abs(y - 70 - 40 * std::sin(x / 400 * 6.283)) < 18; }},
        OutlineCase{"Ring", 180, 180,
                    [](double x, double y) {
                        const double r = std::hypot(x - 90, y - 90);
                        return r < 80 && r > 60;
                    }},
        OutlineCase{
            "TwoBlobsApart", 300, 80,
            [](double x, double y) { return std::hypot(x - 40, y - 40) < 30 || std::hypot(x - 260, y - 40) < 30; }},
        OutlineCase{"EdgesTouched", 120, 120, [](double x, double y) { return x < 3 || y > 116 || x + y < 40; }},
        OutlineCase{"OneCornerPixel", 90, 70, [](double x, double y) { return x > 89 && y > 69; }},
        OutlineCase{"Diagonal", 150, 150, [](double x, double y) { return std::abs(x - y) < 2; }}),
    [](const testing::TestParamInfo<OutlineCase>& info) { return std::string(info.param.name); });

TEST(SpriteOutline, IsTheWholeRectangleWhereItWouldSaveLittle) {
    const auto full = [](double, double) { return true; };
    const auto roundedCorners = [](double x, double y) {
        return std::hypot(std::max(std::abs(x - 50) - 40, 0.0), std::max(std::abs(y - 50) - 40, 0.0)) < 10;
    };
    const auto nothing = [](double, double) { return false; };
    for (const Shape& shape : {Shape(full), Shape(roundedCorners), Shape(nothing)}) {
        const SpriteOutline outline = OutlineOf(Drawn(100, 100, shape));
        EXPECT_TRUE(outline.isWholePicture);
        EXPECT_DOUBLE_EQ(outline.Area(), 100.0 * 100.0);
    }
}

TEST(SpriteOutline, HugsAShapeWithFewCorners) {
    const Image disc = Drawn(400, 400, [](double x, double y) { return std::hypot(x - 200, y - 200) < 190; });
    const SpriteOutline round = OutlineOf(disc);
    EXPECT_FALSE(round.isWholePicture);
    EXPECT_LT(round.Area(), 0.88 * 400 * 400);
    EXPECT_LE(round.corners.size(), 40U);

    // A wavy stroke saves far more by its bands than its hull would.
    const Image wave =
        Drawn(800, 260, [](double x, double y) { return std::abs(y - 130 - 50 * std::sin(x / 800 * 6.283)) < 60; });
    EXPECT_LT(OutlineOf(wave).Area(), 0.75 * 800 * 260);
}

} // namespace
