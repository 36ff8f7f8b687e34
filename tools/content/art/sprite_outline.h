#pragma once

#include "art/image.h"

#include <cstdint>
#include <optional>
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
    /// without blending, so that what lies behind them costs nothing there. None where the sprite has no opaque middle
    /// large enough to pay for the draw call it takes.
    std::vector<int> opaqueIndices;

    /// Of all triangles, in square pixels.
    [[nodiscard]] double Area() const;
};

/// How far beyond a visible pixel the outline reaches. A sprite is drawn from coarser copies of its page and read
/// between texels, which brings a visible pixel's colour this far out: a coarse texel spans a block of the packer's
/// padding, and filtering reads one such texel further.
constexpr int OUTLINE_REACH = 8;

/// The picture's whole rectangle where an outline would save little, else convex pieces hugging every pixel that is
/// visible or within `reach` of one.
SpriteOutline OutlineOf(const Image& image, int reach = OUTLINE_REACH);

/// An opaque middle of fewer pixels than this saves less than the draw calls that drawing it apart takes: it splits the
/// run of draws of its sheet in three. A wide band, such as a hill's or an awning's, pays as well as a square does.
constexpr int LEAST_OPAQUE_MIDDLE_AREA = 256 * 256;
/// Narrower than this either way, a middle covers hardly one of a software rasteriser's tiles whole, and so hides
/// nothing behind it.
constexpr int NARROWEST_OPAQUE_MIDDLE = 96;
/// Of a sprite drawn stretched many times its size, such as a strip laid across the screen, even a narrow middle
/// covers enough of the screen to pay for them.
constexpr int NARROWEST_STRETCHED_OPAQUE_MIDDLE = 16;

/// The largest rectangle of pixels that are opaque together with all within `reach` of them, the picture's edge
/// counting as clear; none where it would be narrower than `narrowest` either way, or hold fewer than `leastArea`.
std::optional<PixelBox> OpaqueMiddleOf(const Image& image, int reach = OUTLINE_REACH,
                                       int narrowest = NARROWEST_OPAQUE_MIDDLE,
                                       int64_t leastArea = LEAST_OPAQUE_MIDDLE_AREA);

/// Cuts the outline's triangles along the sides of `middle`, and moves the pieces inside it to `opaqueIndices`.
void SeparateOpaqueMiddle(SpriteOutline& outline, const PixelBox& middle);
