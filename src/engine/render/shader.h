#pragma once

#include "engine/render/shader_source.h"
#include "engine/scene/fields.h"

#include <map>
#include <optional>
#include <tuple>

class GlProgram;
struct MaterialState;
class Texture;

/// How a material's pixels are coloured. Its `Name()` is the one its file declares.
class Shader {
public:
    /// Among the files of "Shaders/". Null, with no error, when none declares that name.
    static std::shared_ptr<Shader> Find(std::string_view name);
    /// "Unlit/Transparent": `_MainTex` tinted by `_Color`. It is built in, so that something can always be drawn.
    static std::shared_ptr<Shader> Default();

    explicit Shader(ShaderSource source);
    ~Shader();

    const std::string& Name() const { return m_Source.name; }
    const ShaderSource& Source() const { return m_Source; }
    /// Compiled on first use. The outline pass draws the shape a mask leaves visible.
    const GlProgram& Program(uint32_t keywordMask, bool outlinePass = false, ShaderShortcuts shortcuts = {});
    /// What a draw call with these values, and `mainTexture` in place of the material's own, lets the shader leave out.
    ShaderShortcuts ShortcutsFor(const MaterialState& state, const Texture* mainTexture) const;
    /// Whether, with these values, an opaque main texel and an opaque vertex colour give a pixel that hides what lay
    /// there: then it may as well be written without blending.
    [[nodiscard]] bool KeepsOpaqueTexelsOpaque(const MaterialState& state) const;

private:
    ShaderSource m_Source;
    /// Where a material's state holds the main texture, when the shader reads it only by `MainTexel()`, and `_Color`.
    std::optional<size_t> m_MainTextureUnit;
    std::optional<size_t> m_ColorValue;
    /// Shared with every other shader whose code and declarations compile to the same program.
    std::map<std::tuple<uint32_t, bool, ShaderShortcuts>, std::shared_ptr<GlProgram>> m_Programs;
};

/// Content names a shader as it declares itself.
void ParseValue(std::string_view text, std::shared_ptr<Shader>& shader);

template <>
struct FieldCodec<std::shared_ptr<Shader>> {
    static void Read(std::shared_ptr<Shader>& shader, const FieldSource& source) { ParseValue(source.Text(), shader); }
    static void Copy(std::shared_ptr<Shader>& to, const std::shared_ptr<Shader>& from, const CopyMap&) { to = from; }
};
