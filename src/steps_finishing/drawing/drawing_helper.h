#pragma once

#include "engine/math/color.h"
#include "engine/math/vectors.h"
#include "engine/render/shader_source.h"

#include <memory>
#include <vector>

class Camera;
class Material;
class Renderer;
class RenderTexture;
class Texture;

namespace OrvikStudios::Drawing {

namespace DrawingHelper {

/// A copy in main memory.
std::shared_ptr<Texture> RenderTextureToTexture2D(RenderTexture& renderTexture);
/// The texture itself, unless it is a render texture.
std::shared_ptr<Texture> TextureToTexture2D(const std::shared_ptr<Texture>& texture);

/// For a surface that spans -0.5 to 0.5 locally. A position off the surface is clamped to its edge.
Vector2 WorldPositionToTexturePosition(Vector3 worldPosition, const Camera* camera, bool& isInsideTexture,
                                       int textureWidth, int textureHeight, Vector2 textureScale,
                                       const Renderer* renderer);
/// With the size and tiling of one of the renderer's textures.
Vector2 WorldPositionToTexturePosition(Vector3 worldPosition, const Camera* camera, bool& isInsideTexture,
                                       std::string_view textureName, const Renderer* renderer);

/// Evenly spread, at most `step` apart. The end is left to the next segment; a line of no length gives its start.
std::vector<Vector2> PointsAlong(Vector2 start, Vector2 end, float step);

} // namespace DrawingHelper

namespace DrawingExtensions {

inline constexpr std::string_view SRC_BLEND = "_SrcBlend";
inline constexpr std::string_view DST_BLEND = "_DstBlend";

constexpr Color Premultiply(const Color& color) {
    return (color * color.a).WithAlpha(color.a);
}

void SetSrcBlendMode(Material& material, BlendMode mode);
void SetDstBlendMode(Material& material, BlendMode mode);

} // namespace DrawingExtensions

} // namespace OrvikStudios::Drawing
