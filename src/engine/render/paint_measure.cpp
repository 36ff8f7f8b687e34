#include "engine/render/paint_measure.h"

#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr size_t CORNERS_PER_TRIANGLE = 3;
constexpr float MIN_PIXEL_AREA = 1e-6f;
/// Sizes that come out of rounding a half level's pixels still count as that half level.
constexpr float MIN_SPAN_SLACK = 0.02f;
/// A sprite's opaque inside lies eight texels of its whole picture inside its clear ones. Bilinear filtering reads
/// within a texel and a half round a pixel, of the coarsest level it reads, the last of them at a weight too small to
/// show: the middle reads opaque texels alone while those texels span no more than a quarter of the picture's width
/// and half a level more, as in a picture sent at that detail and drawn at it, or one sent whole and drawn at a
/// quarter of its detail.
constexpr float MOST_OPAQUE_TEXEL_SPAN = 4.0f * std::numbers::sqrt2_v<float>;

template <class Index>
glm::mat2 LargestOf(const glm::mat2& worldToPixels, std::span<const PaintVertex> vertices,
                    std::span<const Index> indices) {
    glm::mat2 largest(0.0f);
    for (size_t i = 0; i + 2 < indices.size(); i += CORNERS_PER_TRIANGLE) {
        const std::optional<glm::mat2> steps = PaintMeasure::UvStepsPerPixel(
            worldToPixels, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
        if (steps) {
            largest[0] = glm::max(largest[0], glm::abs((*steps)[0]));
            largest[1] = glm::max(largest[1], glm::abs((*steps)[1]));
        }
    }
    return largest;
}

} // namespace

namespace PaintMeasure {

float PixelsPerUnit(const Rect& viewport, const Matrix4& worldToClip) {
    return glm::length(Vector2(worldToClip[1]) * viewport.Size() * 0.5f);
}

glm::mat2 WorldToPixels(const Rect& viewport, const Matrix4& worldToClip) {
    const glm::mat2 clipToPixels(viewport.width * 0.5f, 0.0f, 0.0f, viewport.height * 0.5f);
    return clipToPixels * glm::mat2(Vector2(worldToClip[0]), Vector2(worldToClip[1]));
}

std::optional<glm::mat2> UvStepsPerPixel(const glm::mat2& worldToPixels, const PaintVertex& first,
                                         const PaintVertex& second, const PaintVertex& third) {
    const glm::mat2 pixels =
        worldToPixels * glm::mat2(second.position - first.position, third.position - first.position);
    if (std::abs(glm::determinant(pixels)) < MIN_PIXEL_AREA) {
        return std::nullopt;
    }
    return glm::mat2(second.uv - first.uv, third.uv - first.uv) * glm::inverse(pixels);
}

glm::mat2 LargestUvStepsPerPixel(const glm::mat2& worldToPixels, std::span<const PaintVertex> vertices,
                                 std::span<const unsigned> indices) {
    return LargestOf(worldToPixels, vertices, indices);
}

glm::mat2 LargestUvStepsPerPixel(const glm::mat2& worldToPixels, std::span<const PaintVertex> vertices,
                                 std::span<const int> indices) {
    return LargestOf(worldToPixels, vertices, indices);
}

glm::mat2 FinestUvStepsPerPixel(const glm::mat2& worldToPixels, std::span<const PaintVertex> vertices,
                                std::span<const unsigned> indices) {
    glm::mat2 finest(0.0f);
    // The texels a pixel covers are the steps' determinant times the texture's area, the same for every triangle.
    float fewestTexels = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i + 2 < indices.size(); i += CORNERS_PER_TRIANGLE) {
        const std::optional<glm::mat2> steps =
            UvStepsPerPixel(worldToPixels, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
        if (!steps) {
            continue;
        }
        const float texels = std::abs(glm::determinant(*steps));
        // A triangle whose coordinates do not move shows no texel larger than another.
        if (texels > 0.0f && texels < fewestTexels) {
            fewestTexels = texels;
            finest = *steps;
        }
    }
    return finest;
}

// Opaque texels are only known to be read alone from pictures drawn at about their detail: further away, a coarser
// level mixes in those of the clear margin round them.
bool ReadsOnlyNearTexels(const Texture& texture, const glm::mat2& uvStepsPerPixel) {
    const float texelsPerPixel =
        std::max(glm::length(uvStepsPerPixel[0] * texture.Size()), glm::length(uvStepsPerPixel[1] * texture.Size()));
    // A pixel over more than one texel of the level sent reads the mipmap level that fits it, blended with the next
    // coarser one.
    const float sentSpan = texture.Size().x / static_cast<float>(std::max(texture.SentSize().x, 1));
    const float levelsRead = std::ceil(std::log2(std::max(texelsPerPixel / sentSpan, 1.0f)));
    return sentSpan * std::exp2(levelsRead) <= MOST_OPAQUE_TEXEL_SPAN * (1.0f + MIN_SPAN_SLACK);
}

double AreaInside(const std::array<Vector2, 3>& triangle, const Rect& box) {
    constexpr size_t MOST_CORNERS = 9;
    std::array<Vector2, MOST_CORNERS> corners{};
    std::array<Vector2, MOST_CORNERS> kept{};
    std::ranges::copy(triangle, corners.begin());
    size_t count = triangle.size();
    // Each side of the box cuts away what lies beyond it, from a polygon that stays convex.
    const auto cut = [&](int axis, float edge, float sign) {
        size_t keptCount = 0;
        for (size_t i = 0; i < count; ++i) {
            const Vector2 from = corners[i];
            const Vector2 to = corners[(i + 1) % count];
            const float fromInside = (edge - from[axis]) * sign;
            const float toInside = (edge - to[axis]) * sign;
            if (fromInside >= 0.0f) {
                kept[keptCount++] = from;
            }
            if ((fromInside >= 0.0f) != (toInside >= 0.0f)) {
                kept[keptCount++] = from + (to - from) * (fromInside / (fromInside - toInside));
            }
        }
        corners = kept;
        count = keptCount;
    };
    cut(0, box.Max().x, 1.0f);
    cut(0, box.Min().x, -1.0f);
    cut(1, box.Max().y, 1.0f);
    cut(1, box.Min().y, -1.0f);
    double twiceArea = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const Vector2 from = corners[i];
        const Vector2 to = corners[(i + 1) % count];
        twiceArea += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
    }
    return std::abs(twiceArea) * 0.5;
}

double FilledPixels(const Rect& viewport, const Matrix4& worldToClip, const glm::ivec4& scissor,
                    std::span<const PaintVertex> vertices, std::span<const unsigned> indices) {
    const Rect drawn =
        Rect::FromCorners(Vector2(scissor.x, scissor.y), Vector2(scissor.x + scissor.z, scissor.y + scissor.w));
    const auto toPixels = [&](Vector2 position) {
        const Vector2 clip(worldToClip * Vector4(position, 0.0f, 1.0f));
        return viewport.Min() + (clip + 1.0f) * 0.5f * viewport.Size();
    };
    double pixels = 0.0;
    for (size_t i = 0; i + 2 < indices.size(); i += CORNERS_PER_TRIANGLE) {
        pixels += AreaInside({toPixels(vertices[indices[i]].position), toPixels(vertices[indices[i + 1]].position),
                              toPixels(vertices[indices[i + 2]].position)},
                             drawn);
    }
    return pixels;
}

} // namespace PaintMeasure
