/*
 * Checks PaintMeasure against values worked out by hand: areas of triangles cut to a box, pixels
 * filled inside a scissor, and how far the texture moves per screen pixel. The fixed viewport and
 * projection give ten pixels a world unit, so each expected number follows from the sizes of the
 * squares that the tests add. The tests append squares to shared vertex and index lists and pass
 * those lists to the functions under test, so the order of adding decides which indices mean which
 * triangles.
 */
#include "engine/render/paint_measure.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <gtest/gtest.h>

#include <vector>

namespace {

/// Ten world units across a hundred pixels, both ways.
const Rect VIEWPORT{0, 0, 100, 100};
const Matrix4 WORLD_TO_CLIP = glm::ortho(0.0f, 10.0f, 0.0f, 10.0f);

/// Two triangles over the square from `min`, the texture spread once across it.
void AddSquare(std::vector<PaintVertex>& vertices, std::vector<unsigned>& indices, Vector2 min, float side) {
    // Taken before the corners are pushed, so that a second square's indices start after the first
    // one's: 4 to 7 rather than 0 to 3.
    const auto first = static_cast<unsigned>(vertices.size());
    for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        vertices.push_back({.position = min + corner * side, .uv = corner});
    }
    for (const unsigned index : {0U, 1U, 2U, 0U, 2U, 3U}) {
        indices.push_back(first + index);
    }
}

TEST(PaintMeasureTest, ATrianglesAreaIsCutToTheBox) {
    const Rect box{0, 0, 10, 10};
    struct Case {
        const char* name;
        std::array<Vector2, 3> triangle;
        double area;
    };
    // Across the right edge, the triangle of 50 loses the corner beyond x = 10, 5 by 5 halved,
    // which leaves 37.5. The clockwise one keeps the half of the box below x + y = 10, and its
    // area still counts as positive.
    for (const Case& test : {
             Case{"inside", {Vector2(1, 1), Vector2(5, 1), Vector2(1, 5)}, 8.0},
             Case{"outside", {Vector2(11, 1), Vector2(15, 1), Vector2(11, 5)}, 0.0},
             Case{"across the right edge", {Vector2(5, 0), Vector2(15, 0), Vector2(5, 10)}, 37.5},
             Case{"clockwise, across two corners", {Vector2(-5, -5), Vector2(-5, 15), Vector2(15, -5)}, 50.0},
             Case{"round the whole box", {Vector2(-10, -10), Vector2(30, -10), Vector2(-10, 30)}, 100.0},
             Case{"without area", {Vector2(1, 1), Vector2(5, 5), Vector2(9, 9)}, 0.0},
         }) {
        EXPECT_NEAR(PaintMeasure::AreaInside(test.triangle, box), test.area, 1e-4) << test.name;
    }
}

TEST(PaintMeasureTest, FilledPixelsAreThoseWithinTheScissorWhereverTheViewportLies) {
    std::vector<PaintVertex> vertices;
    std::vector<unsigned> indices;
    AddSquare(vertices, indices, {0, 0}, 10.0f);
    EXPECT_NEAR(PaintMeasure::FilledPixels(VIEWPORT, WORLD_TO_CLIP, {0, 0, 100, 100}, vertices, indices), 10000.0, 0.1);
    EXPECT_NEAR(PaintMeasure::FilledPixels(VIEWPORT, WORLD_TO_CLIP, {0, 0, 50, 100}, vertices, indices), 5000.0, 0.1);
    // A viewport moved right moves the square with it, out of a scissor on the left.
    const Rect moved{30, 0, 100, 100};
    // The square now covers x from 30 to 130, and the scissor ends at 50: 20 columns by 100 rows.
    EXPECT_NEAR(PaintMeasure::FilledPixels(moved, WORLD_TO_CLIP, {0, 0, 50, 100}, vertices, indices), 2000.0, 0.1);
}

TEST(PaintMeasureTest, TheLargestStepsAreEachTrianglesAndTheFinestThoseOfTheTriangleShownLargest) {
    EXPECT_FLOAT_EQ(PaintMeasure::PixelsPerUnit(VIEWPORT, WORLD_TO_CLIP), 10.0f);
    const glm::mat2 worldToPixels = PaintMeasure::WorldToPixels(VIEWPORT, WORLD_TO_CLIP);
    EXPECT_FLOAT_EQ(worldToPixels[0].x, 10.0f);
    EXPECT_FLOAT_EQ(worldToPixels[1].y, 10.0f);

    std::vector<PaintVertex> vertices;
    std::vector<unsigned> indices;
    // A hundred pixels across the texture, and twenty-five; a triangle without area; one whose texture stands still.
    AddSquare(vertices, indices, {0, 0}, 10.0f);
    // Ten units are 100 pixels, a step of 0.01 of the texture a pixel; 2.5 units are 25 pixels, a
    // step of 0.04.
    AddSquare(vertices, indices, {0, 0}, 2.5f);
    vertices.push_back({.position = {1, 1}});
    vertices.push_back({.position = {2, 2}, .uv = {5, 5}});
    vertices.push_back({.position = {3, 3}, .uv = {9, 0}});
    vertices.push_back({.position = {0, 0}});
    vertices.push_back({.position = {9, 0}});
    vertices.push_back({.position = {0, 9}});
    // The squares took vertices 0 to 7. Vertices 8 to 10 lie on one line, and 11 to 13 all keep
    // the default texture coordinates.
    for (const unsigned index : {8U, 9U, 10U, 11U, 12U, 13U}) {
        indices.push_back(index);
    }

    const glm::mat2 largest = PaintMeasure::LargestUvStepsPerPixel(worldToPixels, vertices, indices);
    EXPECT_NEAR(largest[0].x, 0.04f, 1e-6f);
    EXPECT_NEAR(largest[1].y, 0.04f, 1e-6f);
    EXPECT_NEAR(largest[0].y, 0.0f, 1e-6f);
    const glm::mat2 finest = PaintMeasure::FinestUvStepsPerPixel(worldToPixels, vertices, indices);
    // The triangle with a still texture has steps of zero, yet these must not win as the finest.
    EXPECT_NEAR(finest[0].x, 0.01f, 1e-6f);
    EXPECT_NEAR(finest[1].y, 0.01f, 1e-6f);

    // A mesh's own indices measure the same.
    const std::vector<int> meshIndices(indices.begin(), indices.begin() + 6);
    // The first six indices are the large square alone, hence 0.01 here and not the small square's
    // 0.04.
    EXPECT_NEAR(PaintMeasure::LargestUvStepsPerPixel(worldToPixels, vertices, meshIndices)[0].x, 0.01f, 1e-6f);
    EXPECT_FALSE(PaintMeasure::UvStepsPerPixel(worldToPixels, vertices[8], vertices[9], vertices[10]));
    EXPECT_EQ(PaintMeasure::FinestUvStepsPerPixel(worldToPixels, {}, {}), glm::mat2(0.0f));
}

} // namespace
