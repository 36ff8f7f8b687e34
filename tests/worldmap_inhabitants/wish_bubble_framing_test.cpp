#include "worldmap_inhabitants/wishes/wish_bubble_framing.h"

#include <gtest/gtest.h>

namespace {

// A 1024 x 768 screen with a home button in the top left corner and a zoom button in the top right.
const Rect SCREEN{0.0f, 0.0f, 1024.0f, 768.0f};
const Rect HOME{20.0f, 620.0f, 132.0f, 132.0f};
const Rect ZOOM{872.0f, 620.0f, 132.0f, 132.0f};

struct FitCase {
    const char* what;
    Rect bubble;
    Vector2 offset;
};

class WishBubbleFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(WishBubbleFitTest, TheBubbleEndsWholeOnTheScreenAndClearOfTheButtons) {
    const FitCase& fit = GetParam();
    const Vector2 offset = WishBubbleFraming::FitOffset(fit.bubble, SCREEN, {HOME, ZOOM});
    EXPECT_FLOAT_EQ(offset.x, fit.offset.x) << fit.what;
    EXPECT_FLOAT_EQ(offset.y, fit.offset.y) << fit.what;

    const Rect placed{fit.bubble.x + offset.x, fit.bubble.y + offset.y, fit.bubble.width, fit.bubble.height};
    EXPECT_GE(placed.x, SCREEN.x) << fit.what;
    EXPECT_LE(placed.Max().x, SCREEN.Max().x) << fit.what;
    EXPECT_GE(placed.y, SCREEN.y) << fit.what;
    EXPECT_LE(placed.Max().y, SCREEN.Max().y) << fit.what;
    EXPECT_FALSE(placed.Overlaps(HOME)) << fit.what;
    EXPECT_FALSE(placed.Overlaps(ZOOM)) << fit.what;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, WishBubbleFitTest,
    ::testing::Values(
        FitCase{"in the middle it stays", {400, 300, 170, 186}, {0, 0}},
        FitCase{"past the right edge it comes back in", {900, 300, 170, 186}, {-46, 0}},
        FitCase{"past the left edge it comes back in", {-30, 300, 170, 186}, {30, 0}},
        FitCase{"past the top it comes down beside the head", {400, 700, 170, 186}, {85, -118}},
        FitCase{"below the foot it comes up", {400, -50, 170, 186}, {0, 50}},
        // Beside the button, sliding out sideways is the shorter way.
        FitCase{"under the edge of the home button it slides right", {100, 500, 170, 186}, {52, 0}},
        FitCase{"under the edge of the zoom button it slides left", {760, 500, 170, 186}, {-58, 0}},
        FitCase{"in the top left corner it comes down and out beside the home button", {10, 600, 170, 186}, {142, -18}},
        // In the corner, the way out to the side goes off the screen, so it goes below.
        FitCase{"past the top right corner it goes below the zoom button", {950, 650, 170, 186}, {-96, -216}}));

// While the camera is still on its way back to a child, her bubble must not wait at the screen's edge by some other
// booth: it moves at most its own size, and so stays off the screen beside her.
TEST(WishBubbleFitFarTest, ABubbleWhoseChildIsFarOffTheScreenStaysBesideHer) {
    const struct {
        const char* what;
        Rect bubble;
        Vector2 offset;
    } cases[] = {
        {"far to the right", {1500, 300, 170, 186}, {-170, 0}},
        {"far to the left", {-900, 300, 170, 186}, {170, 0}},
        {"far below", {400, -900, 170, 186}, {0, 186}},
        {"far above, moved out beside the head", {400, 1500, 170, 186}, {85, -186}},
    };
    for (const auto& far : cases) {
        const Vector2 offset = WishBubbleFraming::FitOffset(far.bubble, SCREEN, {HOME, ZOOM});
        EXPECT_FLOAT_EQ(offset.x, far.offset.x) << far.what;
        EXPECT_FLOAT_EQ(offset.y, far.offset.y) << far.what;
    }
}

// Dancers stand close: the bubble over one child's head must not hide the face of a friend standing behind her.
TEST(WishBubbleFacesTest, TheBubbleMovesOffAFriendsFaceTheNearestWay) {
    const Rect bubble{400, 300, 170, 186};
    const struct {
        const char* what;
        std::vector<Rect> faces;
        Vector2 offset;
    } cases[] = {
        {"no face under it: it stays", {{100, 100, 120, 110}}, {0, 0}},
        {"a face under its left edge: it slides right", {{300, 350, 120, 110}}, {20, 0}},
        {"a face under its foot: it rises", {{450, 250, 120, 110}}, {0, 60}},
        {"hemmed in by a face above and below a face to the right: it slides left, off them both",
         {{520, 420, 120, 110}, {420, 180, 120, 140}, {380, 500, 160, 100}},
         {-150, 0}},
    };
    for (const auto& fit : cases) {
        const Vector2 offset = WishBubbleFraming::ClearOfFaces(bubble, {}, SCREEN, {HOME, ZOOM}, fit.faces);
        EXPECT_FLOAT_EQ(offset.x, fit.offset.x) << fit.what;
        EXPECT_FLOAT_EQ(offset.y, fit.offset.y) << fit.what;
    }
}

TEST(WishBubbleFacesTest, ButtonsAndTheScreensEdgeComeBeforeAFace) {
    // Between two rows of faces that fill the screen's width: off the upper row it would go under the zoom button,
    // off to the sides it would leave the screen, and down it would cover the lower row; so it stays.
    const Rect bubble{760, 300, 170, 186};
    const std::vector<Rect> faces{{0, 250, 1024, 300}, {0, 0, 1024, 250}};
    const Vector2 offset = WishBubbleFraming::ClearOfFaces(bubble, {}, SCREEN, {HOME, ZOOM}, faces);
    EXPECT_FLOAT_EQ(offset.x, 0.0f);
    EXPECT_FLOAT_EQ(offset.y, 0.0f);
}

} // namespace
