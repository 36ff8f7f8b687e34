#pragma once

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/render/shader.h"

#include <map>
#include <set>
#include <variant>

struct MaterialState;
class Texture;

/// A shader and the values of its properties. A value is kept even while the shader has no such property, so it
/// survives a change of shader. A getter gives the shader's default for what was never set.
class Material : public Asset {
public:
    static constexpr std::string_view MAIN_TEXTURE = "_MainTex";
    static constexpr std::string_view MAIN_COLOR = "_Color";

    static constexpr std::string_view EXTENSIONS[] = {".xml"};
    /// Null when the file describes something else.
    static std::shared_ptr<Material> Decode(const AssetFile& file);
    /// The attributes are `shader`, `keywords` and the shader's properties. Throws for any other.
    static std::shared_ptr<Material> FromXml(const XmlElement& element, AssetLibrary& library);
    /// Shared by all that are given no other; it must not be changed.
    static const std::shared_ptr<Material>& Default();

    /// A null shader means the default one.
    explicit Material(std::shared_ptr<Shader> shader = nullptr);
    std::shared_ptr<Material> Clone() const;

    const std::shared_ptr<Shader>& GetShader() const { return m_Shader; }
    /// Null changes nothing.
    void SetShader(std::shared_ptr<Shader> shader);
    /// Whether the current shader declares it.
    bool HasProperty(std::string_view name) const;

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Matrix4 GetMatrix(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    Vector2 GetTextureScale(std::string_view name) const;
    Vector2 GetTextureOffset(std::string_view name) const;

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0.0f, 0.0f, 0.0f}); }
    void SetColor(std::string_view name, const Color& color) { SetVector(name, {color.r, color.g, color.b, color.a}); }
    void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
    void SetMatrix(std::string_view name, const Matrix4& value) { Set(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetTextureScale(std::string_view name, Vector2 scale);
    void SetTextureOffset(std::string_view name, Vector2 offset);

    Color MainColor() const { return GetColor(MAIN_COLOR); }
    void SetMainColor(const Color& color) { SetColor(MAIN_COLOR, color); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(MAIN_TEXTURE); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MAIN_TEXTURE, std::move(texture)); }

    bool HasKeyword(std::string_view keyword) const { return m_Keywords.contains(keyword); }
    void SetKeyword(std::string_view keyword, bool isOn);

    /// A snapshot, which later changes leave alone.
    const std::shared_ptr<const MaterialState>& State() const;
    /// The same without blending, for what draws only opaque texels, where the material shows them opaque: null
    /// where it might let something through.
    const std::shared_ptr<const MaterialState>& OpaqueState() const;

private:
    struct TextureSlot {
        bool operator==(const TextureSlot&) const = default;

        std::shared_ptr<Texture> texture;
        Vector2 scale{1.0f};
        Vector2 offset{0.0f};
    };
    using Value = std::variant<Vector4, Matrix4, TextureSlot>;

    template <class T>
    T ValueOr(std::string_view name, T fallback) const;
    void Set(std::string_view name, Value value);
    void ReadAttribute(std::string_view name, const std::string& text, AssetLibrary& library);
    void AddToState(MaterialState& state, const ShaderProperty& property) const;
    BlendMode Resolve(const ShaderSource::BlendFactor& factor) const;

    std::shared_ptr<Shader> m_Shader;
    std::map<std::string, Value, std::less<>> m_Values;
    std::set<std::string, std::less<>> m_Keywords;
    mutable std::shared_ptr<const MaterialState> m_State;
    mutable std::shared_ptr<const MaterialState> m_OpaqueState;
};

/// A material field is the path of an asset, or an element with the attributes of one.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static void Read(std::shared_ptr<Material>& material, const FieldSource& source);
    static void Copy(std::shared_ptr<Material>& to, const std::shared_ptr<Material>& from, const CopyMap&) {
        to = from;
    }
};
