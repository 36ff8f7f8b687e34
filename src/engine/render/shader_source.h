#pragma once

#include "engine/math/vectors.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The numbers are what a material's blend properties hold.
enum class BlendMode {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};

/// What a texture property shows while it is given no texture.
enum class eBlankTexture { White, Clear, Ramp };

struct ShaderProperty {
    enum class eKind { Float, Color, Vector, Matrix, Texture };

    std::string name;
    eKind kind = eKind::Float;
    Vector4 initial{0.0f};
    eBlankTexture blank = eBlankTexture::White;
};

/// Values of a draw call that a shader is compiled around, as constants, rather than read again for every pixel.
struct ShaderShortcuts {
    auto operator<=>(const ShaderShortcuts&) const = default;

    /// The main texture is the blank white one, so that `MainTexel()` is white.
    bool isMainTextureWhite = false;
    bool isColorWhite = false;
};

/// A shader file, read: its declarations, and the GLSL below the "---" line. docs/content.md describes the form.
struct ShaderSource {
    /// A fixed factor, or the name of the float property that holds it.
    struct BlendFactor {
        BlendMode mode = BlendMode::One;
        std::string property;
    };

    /// Throws an error that names the file and line.
    static ShaderSource Parse(std::string_view text, std::string file);

    const ShaderProperty* FindProperty(std::string_view propertyName) const;
    static std::string_view VertexGlsl();
    /// Bit i of the mask switches on keyword i. An outline pass keeps only the pixels that the shader would cover,
    /// for a mask's stencil.
    std::string FragmentGlsl(uint32_t keywordMask, bool outlinePass = false, ShaderShortcuts shortcuts = {}) const;
    /// True when the code below the "---" line reads `_MainTex` only through `MainTexel()`.
    bool ReadsMainTextureOnlyByMainTexel() const;
    /// Whether, with these shortcuts, the shader's colour comes from the vertex colour and constants alone, reading no
    /// uniform.
    [[nodiscard]] bool ReadsOnlyVertexColor(ShaderShortcuts shortcuts) const;

    std::string file;
    std::string name;
    std::vector<ShaderProperty> properties;
    std::vector<std::string> keywords;
    BlendFactor sourceBlend{BlendMode::One, {}};
    BlendFactor destinationBlend{BlendMode::OneMinusSrcAlpha, {}};
    /// Declared by "opaque": an opaque main texel, `_Color` and vertex colour give an opaque pixel.
    bool keepsOpaqueTexels = false;
    std::string code;
    int firstCodeLine = 0;
};
