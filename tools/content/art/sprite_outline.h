#pragma once

#include "art/image.h"

#include <cstdint>
#include <vector>

/// A point of a picture, in pixels from its top left corner.
struct OutlinePoint {
    double x = 0.0;
    double y = 0.0;
};

/// Triangles that cover what a sprite shows, so that its clear texels are neither filled nor blended. They never
/// overlap, and never reach beyond the picture.
struct SpriteOutline {
    /// Its corners run round the whole picture, as a sprite's rectangle does.
    bool isWholePicture = true;
    std::vector<OutlinePoint> corners;
    /// Three for each triangle.
    std::vector<int> indices;
    /// Triangles of the same corners that lie where every texel that filtering reads is opaque: the game draws them
    /// without blending, so that what lies behind them costs nothing there. None where the sprite's opaque inside is
    /// too small to pay for the draw call it takes.
    std::vector<int> opaqueIndices;

    /// Of all triangles, in square pixels.
    [[nodiscard]] double Area() const;
};

/// How far beyond a visible pixel the outline reaches. A sprite is drawn from coarser copies of its page and read
/// between texels, which brings a visible pixel's colour this far out: a coarse texel spans a block of the packer's
/// padding, and filtering reads one such texel further.
constexpr int OUTLINE_REACH = 8;

/// The picture's whole rectangle where an outline would save little, else convex pieces hugging every pixel that is
/// visible or within `reach` of one, in bands across the picture that are split at wide clear gaps. Cut close, its
/// bands also run down the picture and are split wherever that costs least in pixels and corners together, so that
/// a thin strip that winds, or the two edges of a verge, are covered apart from the clear between them: for a sprite
/// never drawn far below its size, whose colour filtering brings no further than `reach` out.
SpriteOutline OutlineOf(const Image& image, int reach = OUTLINE_REACH, bool cutsClose = false);

/// Opaque rectangles of fewer pixels than this together save less than the draw calls that drawing them apart takes:
/// they split the run of draws of their sheet in three. A wide band, such as a hill's or an awning's, or a long winding
/// path, pays as well as a square does.
constexpr int64_t LEAST_OPAQUE_AREA = 256 * 256;
/// Narrower than this either way, a rectangle saves too little blending for its corners.
constexpr int NARROWEST_OPAQUE_RECTANGLE = 16;
/// Smaller ones are left to blending.
constexpr int64_t LEAST_OPAQUE_RECTANGLE_AREA = 32 * 32;
/// A winding strip is covered well by this many; more add corners for little.
constexpr size_t MOST_OPAQUE_RECTANGLES = 32;

/// Rectangles of pixels that are opaque together with all within `reach` of them, the picture's edge counting as
/// clear, which do not overlap: the largest first, then the largest of what is left, while one is large enough. None
/// where they would hold fewer than `leastArea` together. A sprite drawn stretched many times its size, such as a strip
/// laid across the screen, covers enough of the screen with even a narrow one to pay for the draw calls.
std::vector<PixelBox> OpaqueRectanglesOf(const Image& image, int reach = OUTLINE_REACH,
                                         int64_t leastArea = LEAST_OPAQUE_AREA);

/// Cuts the outline's triangles along the sides of the rectangles, and moves the pieces inside them to
/// `opaqueIndices`. Their sides may be moved in by a pixel or so where a cut would leave a sliver.
void SeparateOpaqueRectangles(SpriteOutline& outline, const std::vector<PixelBox>& rectangles);
