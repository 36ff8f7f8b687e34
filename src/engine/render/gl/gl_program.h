#pragma once

#include "engine/math/vectors.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/shader_source.h"

#include <vector>

struct MaterialState;
class Texture;
struct TextureDetail;

/// One shader compiled for one choice of keywords.
class GlProgram {
public:
    /// A shader that does not compile logs why, once, and is not usable.
    GlProgram(const ShaderSource& source, uint32_t keywordMask, bool outlinePass = false,
              ShaderShortcuts shortcuts = {});

    bool IsUsable() const { return static_cast<bool>(m_Program); }
    /// Sets up everything a draw call needs but its vertices and target. `detail` tells how finely the call shows its
    /// vertices' texture coordinates, which the main texture is sampled at.
    void Use(const MaterialState& state, Texture* mainTexture, const Matrix4& worldToClip,
             const TextureDetail& detail) const;

private:
    struct Slot {
        ShaderProperty::eKind kind = ShaderProperty::eKind::Float;
        eBlankTexture blank = eBlankTexture::White;
        bool isMainTexture = false;
        /// Texels a pixel up to which the shader reads the texture's first level alone; zero when that is not known.
        float firstLevelTexelsPerPixel = 0.0f;
        int location = -1;
        int tilingLocation = -1;
    };

    void Link(const ShaderSource& source, uint32_t keywordMask, bool outlinePass, ShaderShortcuts shortcuts);
    void FindSlots(const ShaderSource& source);

    GlObject m_Program;
    int m_WorldToClip = -1;
    std::vector<Slot> m_Slots;
};
