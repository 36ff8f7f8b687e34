/*
 * Turns world positions into texture pixels, gives readable copies of render textures, spreads
 * points along a line and sets a material's blend modes. The functions keep no state of their own,
 * and the position lookup by texture name only finds the size and tiling before it hands over to
 * the lookup by numbers.
 */
#include "steps_finishing/drawing/drawing_helper.h"

#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace OrvikStudios::Drawing {

namespace DrawingHelper {

std::shared_ptr<Texture> RenderTextureToTexture2D(RenderTexture& renderTexture) {
    return std::make_shared<Texture>(renderTexture.ReadPixels());
}

std::shared_ptr<Texture> TextureToTexture2D(const std::shared_ptr<Texture>& texture) {
    auto* renderTexture = dynamic_cast<RenderTexture*>(texture.get());
    // An ordinary texture is shared with the caller, not copied, so changes to the result reach
    // the original too. Null comes back as null.
    return renderTexture != nullptr ? RenderTextureToTexture2D(*renderTexture) : texture;
}

Vector2 WorldPositionToTexturePosition(Vector3 worldPosition, const Camera* camera, bool& isInsideTexture,
                                       int textureWidth, int textureHeight, Vector2 textureScale,
                                       const Renderer* renderer) {
    isInsideTexture = true;
    if (camera == nullptr || renderer == nullptr) {
        // With no camera or renderer the answer is the origin, reported as inside.
        return {};
    }
    const Bounds bounds = renderer->WorldBounds();
    // Depth is taken from the surface, so only x and y decide whether the point is inside.
    const Vector3 point = WithZ(worldPosition, bounds.center.z);
    isInsideTexture = bounds.Contains(point);
    // Local -0.5 to 0.5 becomes 0 to 1. On a 512 by 256 texture with a scale of 1, local (0.25,
    // -0.5) gives uv (0.75, 0) and pixel (384, 0).
    const Vector2 uv = glm::clamp(Vector2(renderer->GetTransform().PointToLocal(point)) + 0.5f, 0.0f, 1.0f);
    return glm::floor(textureScale * uv * Vector2(textureWidth, textureHeight));
}

Vector2 WorldPositionToTexturePosition(Vector3 worldPosition, const Camera* camera, bool& isInsideTexture,
                                       std::string_view textureName, const Renderer* renderer) {
    const Material* material = renderer != nullptr ? renderer->SharedMaterial().get() : nullptr;
    const std::shared_ptr<Texture> texture = material != nullptr ? material->GetTexture(textureName) : nullptr;
    if (!texture) {
        // A size of zero makes the position the origin, while isInsideTexture is still worked out
        // from the renderer's bounds.
        return WorldPositionToTexturePosition(worldPosition, camera, isInsideTexture, 0, 0, {}, renderer);
    }
    return WorldPositionToTexturePosition(worldPosition, camera, isInsideTexture, texture->Width(), texture->Height(),
                                          material->GetTextureScale(textureName), renderer);
}

std::vector<Vector2> PointsAlong(Vector2 start, Vector2 end, float step) {
    const Vector2 line = end - start;
    // Rounding up keeps the gaps within the step: a length of 10 with a step of 4 gives 3 points,
    // at 0, 3.33 and 6.67. The floor of 1 on the step avoids a division by zero.
    const int count = std::max(Math::CeilToInt(glm::length(line) / std::max(step, 1.0f)), 1);
    std::vector<Vector2> points(count);
    for (int i = 0; i < count; ++i) {
        points[i] = start + line * (static_cast<float>(i) / static_cast<float>(count));
    }
    return points;
}

} // namespace DrawingHelper

namespace DrawingExtensions {

void SetSrcBlendMode(Material& material, BlendMode mode) {
    material.SetFloat(SRC_BLEND, static_cast<float>(mode));
}

void SetDstBlendMode(Material& material, BlendMode mode) {
    material.SetFloat(DST_BLEND, static_cast<float>(mode));
}

} // namespace DrawingExtensions

} // namespace OrvikStudios::Drawing
