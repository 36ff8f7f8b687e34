#pragma once

#include "engine/render/shader_source.h"

#include <memory>
#include <vector>

class Shader;
class Texture;

/// Everything a material decides about a draw call. Neighbours with equal states are drawn together.
struct MaterialState {
    bool operator==(const MaterialState&) const = default;

    std::shared_ptr<Shader> shader;
    uint32_t keywordMask = 0;
    BlendMode sourceBlend = BlendMode::One;
    BlendMode destinationBlend = BlendMode::OneMinusSrcAlpha;
    /// One for each texture property, in the shader's order.
    std::vector<std::shared_ptr<Texture>> textures;
    /// One for each property, in the shader's order: a texture has its tiling here, and a matrix its four columns.
    std::vector<Vector4> values;
};
