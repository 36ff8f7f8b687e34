#include "art/sprite_outline.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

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

int TrianglesOver(const SpriteOutline& outline, const std::vector<int>& indices, OutlinePoint p, double edge) {
    int count = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        count += InTriangle(p, outline.corners[indices[i]], outline.corners[indices[i + 1]],
                            outline.corners[indices[i + 2]], edge)
                     ? 1
                     : 0;
    }
    return count;
}

int TrianglesOver(const SpriteOutline& outline, OutlinePoint p, double edge = EDGE) {
    return TrianglesOver(outline, outline.indices, p, edge);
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

/// The two edges of a wavy path's verge, at its middle `across`: what of a wide stroke the path's own narrower one,
/// laid a little lower, leaves showing.
bool IsOnWaveVerge(double along, double across, double middle) {
    const double wave = middle + 40 * std::sin(along / 600 * 6.283);
    return std::abs(across - wave) < 60 && std::abs(across - wave - 10) >= 46;
}

/// How many pixels lie within `reach` of a visible one.
int64_t PixelsNearVisible(const Image& image, int reach) {
    int64_t near = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            near += NearVisible(image, x, y, reach) ? 1 : 0;
        }
    }
    return near;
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
        OutlineCase{"Diagonal", 150, 150, [](double x, double y) { return std::abs(x - y) < 2; }},
        OutlineCase{"WaveVerge", 600, 200, [](double x, double y) { return IsOnWaveVerge(x, y, 100); }},
        OutlineCase{"BendVerge", 200, 600, [](double x, double y) { return IsOnWaveVerge(y, x, 100); }}),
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

TEST(SpriteOutline, LeavesOutTheClearBetweenAVergesEdges) {
    // Running across the picture or down it, the verge's two edges are covered apart, not as one strip with the
    // path's hidden middle between them.
    for (const bool isDown : {false, true}) {
        const Image verge = isDown ? Drawn(200, 600, [](double x, double y) { return IsOnWaveVerge(y, x, 100); })
                                   : Drawn(600, 200, [](double x, double y) { return IsOnWaveVerge(x, y, 100); });
        EXPECT_LT(OutlineOf(verge, OUTLINE_REACH, true).Area(),
                  1.14 * static_cast<double>(PixelsNearVisible(verge, OUTLINE_REACH)))
            << (isDown ? "down" : "across");
    }
}

/// Whether every pixel within `reach` of this one is opaque, the picture's edge counting as clear.
bool SolidAround(const Image& image, int x, int y, int reach) {
    if (x < reach || y < reach || x + reach >= image.Width() || y + reach >= image.Height()) {
        return false;
    }
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (image.At(x + dx, y + dy).alpha != 255) {
                return false;
            }
        }
    }
    return true;
}

double TwiceArea(OutlinePoint a, OutlinePoint b, OutlinePoint c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

bool InBox(OutlinePoint point, const PixelBox& box) {
    return point.x >= box.x - EDGE && point.x <= box.Right() + EDGE && point.y >= box.y - EDGE &&
           point.y <= box.Bottom() + EDGE;
}

struct OpaqueCase {
    const char* name;
    Image image;
    /// Of the pixels that the rectangles could cover, the share they must.
    double leastCovered;
};

void PrintTo(const OpaqueCase& shape, std::ostream* out) {
    *out << shape.name;
}

Image SoftDisc() {
    Image image = Drawn(800, 600, [](double x, double y) { return std::hypot(x - 400, y - 300) < 280; });
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (std::hypot(x + 0.5 - 400, y + 0.5 - 300) > 260 && image.At(x, y).alpha > 0) {
                image.At(x, y).alpha = 128;
            }
        }
    }
    return image;
}

/// A path's surface: a thick stroke along a gentle wave, and one along a bend that runs down the picture.
Image PathWave() {
    return Drawn(840, 260, [](double x, double y) { return std::abs(y - 130 - 45 * std::sin(x / 840 * 6.283)) < 75; });
}

Image PathBend() {
    return Drawn(460, 700,
                 [](double x, double y) { return std::abs(x - 230 - 120 * std::sin(y / 700 * 3.1416 - 1.57)) < 75; });
}

class OpaqueRectanglesTest : public testing::TestWithParam<OpaqueCase> {};

TEST_P(OpaqueRectanglesTest, CoverOnlyOpaquePixelsAndMostOfThemAndTheOutlineStillDrawsEveryPixelOnce) {
    const Image& image = GetParam().image;
    const std::vector<PixelBox> rectangles = OpaqueRectanglesOf(image);
    ASSERT_FALSE(rectangles.empty());
    // Within the reach of filtering, each reads opaque texels only, and no two overlap.
    std::vector<int> over(static_cast<size_t>(image.Width()) * image.Height());
    for (const PixelBox& box : rectangles) {
        EXPECT_GE(std::min(box.width, box.height), NARROWEST_OPAQUE_RECTANGLE);
        for (int y = box.y - OUTLINE_REACH; y < box.Bottom() + OUTLINE_REACH; ++y) {
            for (int x = box.x - OUTLINE_REACH; x < box.Right() + OUTLINE_REACH; ++x) {
                ASSERT_EQ(image.At(x, y).alpha, 255) << x << "," << y;
            }
        }
        for (int y = box.y; y < box.Bottom(); ++y) {
            for (int x = box.x; x < box.Right(); ++x) {
                ASSERT_EQ(++over[static_cast<size_t>(y) * image.Width() + x], 1) << x << "," << y;
            }
        }
    }
    int64_t solid = 0;
    int64_t covered = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            solid += SolidAround(image, x, y, OUTLINE_REACH) ? 1 : 0;
            covered += over[static_cast<size_t>(y) * image.Width() + x];
        }
    }
    EXPECT_GE(static_cast<double>(covered), GetParam().leastCovered * static_cast<double>(solid));

    const SpriteOutline drawn = OutlineOf(image);
    SpriteOutline separated = drawn;
    SeparateOpaqueRectangles(separated, rectangles);
    // The opaque triangles lie within the rectangles, and cover nearly all of them: a side moves in only by a pixel or
    // so, away from a corner it would cut a sliver off.
    double opaqueArea = 0.0;
    for (size_t i = 0; i + 2 < separated.opaqueIndices.size(); i += 3) {
        const OutlinePoint a = separated.corners[separated.opaqueIndices[i]];
        const OutlinePoint b = separated.corners[separated.opaqueIndices[i + 1]];
        const OutlinePoint c = separated.corners[separated.opaqueIndices[i + 2]];
        ASSERT_TRUE(std::ranges::any_of(
            rectangles, [&](const PixelBox& box) { return InBox(a, box) && InBox(b, box) && InBox(c, box); }))
            << a.x << "," << a.y;
        opaqueArea += TwiceArea(a, b, c) * 0.5;
    }
    EXPECT_GE(opaqueArea, 0.95 * static_cast<double>(covered));
    for (const std::vector<int>* list : {&separated.indices, &separated.opaqueIndices}) {
        for (size_t i = 0; i + 2 < list->size(); i += 3) {
            const OutlinePoint a = separated.corners[(*list)[i]];
            const OutlinePoint b = separated.corners[(*list)[i + 1]];
            const OutlinePoint c = separated.corners[(*list)[i + 2]];
            const double longest = std::max(
                {std::hypot(b.x - a.x, b.y - a.y), std::hypot(c.x - b.x, c.y - b.y), std::hypot(a.x - c.x, a.y - c.y)});
            EXPECT_GT(TwiceArea(a, b, c) / longest, MOST_SLENDER) << "a sliver at " << a.x << "," << a.y;
        }
    }
    // Triangles meet corner to corner: a corner in the middle of another triangle's side leaves a crack of pixels where
    // the sprite is drawn turned.
    std::vector<OutlinePoint> corners;
    std::vector<std::pair<OutlinePoint, OutlinePoint>> sides;
    for (const std::vector<int>* list : {&separated.indices, &separated.opaqueIndices}) {
        for (size_t i = 0; i < list->size(); ++i) {
            corners.push_back(separated.corners[(*list)[i]]);
            sides.emplace_back(separated.corners[(*list)[i]], separated.corners[(*list)[i % 3 == 2 ? i - 2 : i + 1]]);
        }
    }
    std::ranges::sort(corners, [](OutlinePoint a, OutlinePoint b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
    for (const auto& [from, to] : sides) {
        // Those on a level or upright side, where a cut or a band leaves them.
        if (from.y != to.y && from.x != to.x) {
            continue;
        }
        const auto inside = [&](OutlinePoint p) {
            const bool between =
                from.y == to.y
                    ? p.y == from.y && p.x > std::min(from.x, to.x) + EDGE && p.x < std::max(from.x, to.x) - EDGE
                    : p.x == from.x && p.y > std::min(from.y, to.y) + EDGE && p.y < std::max(from.y, to.y) - EDGE;
            return between;
        };
        const auto first = std::ranges::lower_bound(corners, std::min(from.y, to.y), {}, &OutlinePoint::y);
        for (auto corner = first; corner != corners.end() && corner->y <= std::max(from.y, to.y); ++corner) {
            ASSERT_FALSE(inside(*corner)) << "a corner at " << corner->x << "," << corner->y << " inside a side from "
                                          << from.x << "," << from.y << " to " << to.x << "," << to.y;
        }
    }
    // What was drawn once is drawn once still, on one side of a cut or the other, at any point of any pixel.
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            for (const OutlinePoint point : {OutlinePoint{x + 0.37, y + 0.61}, OutlinePoint{x + 0.5, y + 0.5}}) {
                // A point on a side of two triangles is in both or, strictly, in neither.
                const auto count = [&](double edge) {
                    return TrianglesOver(separated, separated.indices, point, edge) +
                           TrianglesOver(separated, separated.opaqueIndices, point, edge);
                };
                ASSERT_EQ(count(EDGE) > 0, TrianglesOver(drawn, point, EDGE) > 0) << point.x << "," << point.y;
                ASSERT_LE(count(-EDGE), 1) << point.x << "," << point.y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, OpaqueRectanglesTest,
    testing::Values(OpaqueCase{"SoftDisc", SoftDisc(), 0.9}, OpaqueCase{"PathWave", PathWave(), 0.8},
                    OpaqueCase{"PathBend", PathBend(), 0.75},
                    OpaqueCase{"WholePicture", Drawn(400, 300, [](double, double) { return true; }), 1.0}),
    [](const testing::TestParamInfo<OpaqueCase>& info) { return std::string(info.param.name); });

/// How many squares of a grid of `tile` pixels, shifted by `offset`, lie wholly inside one of the triangles.
int TilesUnderOneTriangle(const SpriteOutline& outline, const std::vector<int>& indices, int tile, int offset) {
    int count = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const OutlinePoint a = outline.corners[indices[i]];
        const OutlinePoint b = outline.corners[indices[i + 1]];
        const OutlinePoint c = outline.corners[indices[i + 2]];
        const auto [left, right] = std::minmax({a.x, b.x, c.x});
        const auto [top, bottom] = std::minmax({a.y, b.y, c.y});
        for (int y = static_cast<int>(std::floor((top - offset) / tile)) * tile + offset; y + tile <= bottom;
             y += tile) {
            for (int x = static_cast<int>(std::floor((left - offset) / tile)) * tile + offset; x + tile <= right;
                 x += tile) {
                const std::array<OutlinePoint, 4> square = {{{x * 1.0, y * 1.0},
                                                             {x + tile * 1.0, y * 1.0},
                                                             {x * 1.0, y + tile * 1.0},
                                                             {x + tile * 1.0, y + tile * 1.0}}};
                const bool whole =
                    std::ranges::all_of(square, [&](OutlinePoint p) { return InTriangle(p, a, b, c, EDGE); });
                count += whole ? 1 : 0;
            }
        }
    }
    return count;
}

int TilesInRectangles(const std::vector<PixelBox>& rectangles, int tile, int offset) {
    int count = 0;
    for (const PixelBox& box : rectangles) {
        const int columns = (box.Right() - offset) / tile - (box.x - offset + tile - 1) / tile;
        const int rows = (box.Bottom() - offset) / tile - (box.y - offset + tile - 1) / tile;
        count += std::max(columns, 0) * std::max(rows, 0);
    }
    return count;
}

// A software rasteriser leaves out what lies behind an opaque triangle only in the tiles of the screen (64 pixels
// square) that the one triangle covers whole: the opaque inside that the outline's bands cut across must still be
// drawn as triangles large enough to hold many of the tiles that its rectangles hold.
TEST(SpriteOutline, OpaqueRectanglesCutByBandsAreDrawnAsTrianglesThatHoldWholeTiles) {
    constexpr int TILE = 64;
    for (const auto& [name, image] :
         {std::pair{"SoftDisc", SoftDisc()},
          std::pair{"Round", Drawn(500, 500, [](double x, double y) { return std::hypot(x - 250, y - 250) < 248; })}}) {
        const std::vector<PixelBox> rectangles = OpaqueRectanglesOf(image);
        SpriteOutline outline = OutlineOf(image);
        SeparateOpaqueRectangles(outline, rectangles);
        int held = 0;
        int possible = 0;
        for (const int offset : {0, 16, 32, 48}) {
            held += TilesUnderOneTriangle(outline, outline.opaqueIndices, TILE, offset);
            possible += TilesInRectangles(rectangles, TILE, offset);
        }
        ASSERT_GT(possible, 0) << name;
        // Cut along its diagonal, a square of five tiles each way still holds two thirds of them; the slices of the
        // bands held none.
        EXPECT_GE(3 * held, possible) << name << ": " << held << " of " << possible;
    }
}

TEST(SpriteOutline, HasNoOpaqueRectanglesWhereNoneWouldPay) {
    const auto full = [](double, double) { return true; };
    // Translucent all over, and too small a picture.
    EXPECT_TRUE(OpaqueRectanglesOf(Drawn(600, 600, full, 254)).empty());
    EXPECT_TRUE(OpaqueRectanglesOf(Drawn(250, 250, full)).empty());
    // The picture's edge counts as clear: a sprite is read beside its neighbours' padding.
    const std::vector<PixelBox> whole = OpaqueRectanglesOf(Drawn(600, 400, full));
    ASSERT_EQ(whole.size(), 1U);
    EXPECT_EQ(whole[0].x, OUTLINE_REACH);
    EXPECT_EQ(whole[0].width, 600 - 2 * OUTLINE_REACH);
    EXPECT_EQ(whole[0].height, 400 - 2 * OUTLINE_REACH);
}

// A far hill is wide and low: its opaque band pays as a square of as many pixels does, and one of a third of that area
// does not.
TEST(SpriteOutline, AWideLowBandHasOpaqueRectangles) {
    const auto hill = [](double x, double y) { return y > 248 - 200 * std::sin(x / 1600 * 3.1416); };
    const std::vector<PixelBox> band = OpaqueRectanglesOf(Drawn(1600, 248, hill));
    ASSERT_FALSE(band.empty());
    EXPECT_EQ(band[0].Bottom(), 248 - OUTLINE_REACH);
    EXPECT_TRUE(OpaqueRectanglesOf(Drawn(300, 248, hill)).empty());
}

TEST(SpriteOutline, AStretchedStripHasANarrowOpaqueRectangle) {
    const auto full = [](double, double) { return true; };
    const Image strip = Drawn(60, 540, full);
    EXPECT_TRUE(OpaqueRectanglesOf(strip).empty());
    const std::vector<PixelBox> middle = OpaqueRectanglesOf(strip, OUTLINE_REACH, 0);
    ASSERT_EQ(middle.size(), 1U);
    EXPECT_EQ(middle[0].x, OUTLINE_REACH);
    EXPECT_EQ(middle[0].width, 60 - 2 * OUTLINE_REACH);
    EXPECT_EQ(middle[0].height, 540 - 2 * OUTLINE_REACH);
    // Even so, a sliver is not worth its draw calls.
    EXPECT_TRUE(OpaqueRectanglesOf(Drawn(30, 540, full), OUTLINE_REACH, 0).empty());
}

} // namespace
