#pragma once

#include "engine/math/rect.h"
#include "engine/math/vectors.h"
#include "engine/render/painter.h"

#include <array>
#include <optional>
#include <span>

class Texture;

/// What the triangles that a painter gathers come to on its target: how far their texture moves from one pixel to the
/// next, and how many pixels they fill. Positions are world units, seen through `viewport` (in the target's pixels) by
/// `worldToClip`, as the painter's own.
namespace PaintMeasure {

/// The target's pixels for one world unit, up the view.
[[nodiscard]] float PixelsPerUnit(const Rect& viewport, const Matrix4& worldToClip);
/// From world units to the target's pixels, the translation left out.
[[nodiscard]] glm::mat2 WorldToPixels(const Rect& viewport, const Matrix4& worldToClip);

/// How far the texture's coordinates move for a step of one pixel across and one down the triangle; nothing for a
/// triangle without area, which covers no pixel.
[[nodiscard]] std::optional<glm::mat2> UvStepsPerPixel(const glm::mat2& worldToPixels, const PaintVertex& first,
                                                       const PaintVertex& second, const PaintVertex& third);
/// Each triangle maps its pixels to its texture coordinates by one linear map, whose columns tell how far the
/// coordinates move from a pixel to its neighbour across the target and up it. These are the largest of each, over
/// the triangles that `indices` lists three corners at a time.
[[nodiscard]] glm::mat2 LargestUvStepsPerPixel(const glm::mat2& worldToPixels, std::span<const PaintVertex> vertices,
                                               std::span<const unsigned> indices);
[[nodiscard]] glm::mat2 LargestUvStepsPerPixel(const glm::mat2& worldToPixels, std::span<const PaintVertex> vertices,
                                               std::span<const int> indices);
/// The steps of the triangle that shows its texture largest: the one whose pixels cover the fewest of its texels,
/// whatever the texture's size. Zero where none has any area.
[[nodiscard]] glm::mat2 FinestUvStepsPerPixel(const glm::mat2& worldToPixels, std::span<const PaintVertex> vertices,
                                              std::span<const unsigned> indices);
/// Whether triangles that move this far across `texture` from pixel to pixel read it only within a few of its texels
/// of each pixel, as they must to read a sprite's opaque inside without its clear margin.
[[nodiscard]] bool ReadsOnlyNearTexels(const Texture& texture, const glm::mat2& uvStepsPerPixel);

/// The area of a triangle's part inside `box`, in the units of both.
[[nodiscard]] double AreaInside(const std::array<Vector2, 3>& triangle, const Rect& box);
/// The target's pixels that the triangles fill within `scissor` (x, y, width and height in its pixels).
[[nodiscard]] double FilledPixels(const Rect& viewport, const Matrix4& worldToClip, const glm::ivec4& scissor,
                                  std::span<const PaintVertex> vertices, std::span<const unsigned> indices);

} // namespace PaintMeasure
