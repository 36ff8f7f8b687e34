#include "support/drawing_test.h"

namespace {

using BiteLookTest = DrawingTest;

constexpr Color32 SPONGE{200, 140, 80, 255};
constexpr Color32 CLEAR{0, 0, 0, 0};
constexpr Color32 BITTEN{255, 255, 255, 255};

/// Sets a texel of a ten by ten picture, counting rows from the top as on the screen (an image's rows go up).
void Paint(Image& image, int column, int row, Color32 paint) {
    image.SetPixel(column, 9 - row, paint);
}

/// A picture of ten by ten texels with the rectangle of columns and rows given painted in.
Image Picture(Color32 background, Color32 paint, int left, int top, int right, int bottom) {
    Image image(10, 10, background);
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            Paint(image, column, row, paint);
        }
    }
    return image;
}

/// The world position of the middle of a texel on the 100-pixel screen.
int TexelX(int column) {
    return column * 10 - 45;
}
int TexelY(int row) {
    return 45 - row * 10;
}

// A cake whose food fills rows 3 to 9, bitten twice: once in the middle of its front (rows 5-7), with food standing
// behind the bite, and once at its back edge (rows 2-4), where nothing stands behind it.
TEST_F(BiteLookTest, ABiteShowsTheCakesInsideUnlessItGoesRightThrough) {
    Provide("Cake.png", Picture(CLEAR, SPONGE, 0, 3, 9, 9).EncodePng());
    Image bites = Picture(CLEAR, BITTEN, 1, 5, 3, 7);
    for (int row = 2; row <= 4; ++row) {
        for (int column = 6; column <= 8; ++column) {
            Paint(bites, column, row, BITTEN);
        }
    }
    Provide("Bites.png", bites.EncodePng());
    Provide("AllBitten.png", Image(10, 10, BITTEN).EncodePng());

    const struct {
        const char* material;
        const char* front;
        const char* back;
        const char* untouched;
    } cases[] = {
        // The inside is the sponge, shaded as a cut.
        {R"(_MainTex="Bites" _BiteDepth="0.2" _InsideShade="0.5")", "#644628", "#000000", "#c88c50"},
        // Without a depth every bite shows what is under the cake, as the photo's own hole.
        {R"(_MainTex="Bites")", "#000000", "#000000", "#c88c50"},
        // A cake eaten to the last bite shows nothing, inside or out.
        {R"(_MainTex="AllBitten" _BiteDepth="0.2")", "#000000", "#000000", "#000000"},
    };
    for (const auto& [material, front, back, untouched] : cases) {
        SceneObject& quad = Spawn(fmt::format(R"(<object name="Canvas"><MeshRenderer quad="100,100">
            <material shader="Orvik Studios/Canvas/Eaten" _SrcTex="Cake" {}/></MeshRenderer></object>)",
                                              material));
        EXPECT_THAT(PixelAt(TexelX(2), TexelY(6)), Looks(front)) << material;
        EXPECT_THAT(PixelAt(TexelX(7), TexelY(3)), Looks(back)) << material;
        EXPECT_THAT(PixelAt(TexelX(5), TexelY(8)), Looks(untouched)) << material;
        DestroyNow(&quad);
    }
}

} // namespace
