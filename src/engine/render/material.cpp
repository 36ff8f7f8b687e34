/*
 * Holds a shader with values and keywords set by name, and turns them into an immutable snapshot
 * for drawing. The snapshot is built when first asked for and laid out in the order of the
 * shader's properties. A change to the values, keywords or shader drops it together with its
 * unblended twin, and the next request builds both again. Materials read from XML go through the
 * same setters as those changed in code.
 */
#include "engine/render/material.h"

#include "engine/assets/assets.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "engine/base/xml_element.h"
#include "engine/math/math.h"
#include "engine/render/material_state.h"
#include "engine/render/render_texture.h"

#include <fmt/format.h>

namespace {

using eKind = ShaderProperty::eKind;

// An attribute such as _MainTex_Tiling sets the texture scale of the property _MainTex.
constexpr std::string_view TILING_SUFFIX = "_Tiling";

struct DefaultMaterial {
    std::shared_ptr<Material> material = std::make_shared<Material>();
};

// Tries the path as a plain texture first and as a render texture second. It throws when neither
// loads, so the result is never null.
std::shared_ptr<Texture> LoadTexture(AssetLibrary& library, const std::string& path) {
    std::shared_ptr<Texture> texture = library.Load<Texture>(path);
    if (!texture) {
        texture = library.Load<RenderTexture>(path);
    }
    if (!texture) {
        throw std::invalid_argument(fmt::format("there is no texture \"{}\"", path));
    }
    return texture;
}

AssetLibrary& OrMainLibrary(AssetLibrary* library) {
    return library != nullptr ? *library : Assets::Library();
}

} // namespace

std::shared_ptr<Material> Material::Decode(const AssetFile& file) {
    const XmlElement root = XmlElement::Parse(file.Read(), file.path);
    return root.tag == "Material" ? FromXml(root, OrMainLibrary(file.library)) : nullptr;
}

std::shared_ptr<Material> Material::FromXml(const XmlElement& element, AssetLibrary& library) {
    std::shared_ptr<Shader> shader;
    // The shader is settled before the loop because the other attributes are looked up among its
    // properties, wherever they stand in the element.
    ParseValue(element.AttributeOr("shader"), shader);
    auto material = std::make_shared<Material>(shader);
    for (const auto& [name, text] : element.attributes) {
        if (name == "keywords") {
            for (const std::string& keyword : Strings::SplitList(text, ',')) {
                material->SetKeyword(keyword, true);
            }
        } else if (name != "shader") {
            material->ReadAttribute(name, text, library);
        }
    }
    return material;
}

void Material::ReadAttribute(std::string_view name, const std::string& text, AssetLibrary& library) {
    const bool isTiling = name.ends_with(TILING_SUFFIX);
    // The suffix comes off before the lookup, since the shader declares only the property itself.
    // Without a suffix this removes nothing.
    name.remove_suffix(isTiling ? TILING_SUFFIX.size() : 0);
    const ShaderProperty* property = m_Shader->Source().FindProperty(name);
    if (property == nullptr) {
        throw std::invalid_argument(fmt::format("the shader \"{}\" has no property {}", m_Shader->Name(), name));
    }
    if (isTiling) {
        SetTextureScale(name, Parsed<Vector2>(text));
    } else if (property->kind == eKind::Texture) {
        SetTexture(name, LoadTexture(library, text));
    } else if (property->kind == eKind::Float) {
        SetFloat(name, Parsed<float>(text));
    } else if (property->kind == eKind::Color) {
        SetColor(name, Parsed<Color>(text));
    } else {
        SetVector(name, Parsed<Vector4>(text));
    }
}

const std::shared_ptr<Material>& Material::Default() {
    return PerApp<DefaultMaterial>::Get().material;
}

// The shader is never null from here on, as SetShader ignores null too; the other methods use it
// without a check.
Material::Material(std::shared_ptr<Shader> shader) : m_Shader(shader ? std::move(shader) : Shader::Default()) {}

// Textures are shared with the copy, not duplicated. The snapshots can be shared as well: they are
// const, and a change to either material drops only its own pointers.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(m_Shader);
    copy->SetName(Name());
    copy->m_Values = m_Values;
    copy->m_Keywords = m_Keywords;
    copy->m_State = m_State;
    copy->m_OpaqueState = m_OpaqueState;
    return copy;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (shader && shader != m_Shader) {
        m_Shader = std::move(shader);
        // Both snapshots follow the old shader's property order and keyword bits, so neither can
        // outlive it. Values and keywords stay.
        m_State = nullptr;
        m_OpaqueState = nullptr;
    }
}

bool Material::HasProperty(std::string_view name) const {
    return m_Shader->Source().FindProperty(name) != nullptr;
}

// A value stored as another type counts as unset: a name set as a vector and read as a texture
// gives the fallback.
template <class T>
T Material::ValueOr(std::string_view name, T fallback) const {
    const auto found = m_Values.find(name);
    const T* value = found != m_Values.end() ? std::get_if<T>(&found->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

Color Material::GetColor(std::string_view name) const {
    const Vector4 channels = GetVector(name);
    return {channels.x, channels.y, channels.z, channels.w};
}

// Looks for a value set here, then the shader's initial one, then zero. GetFloat and GetColor come
// through here and so follow the same order.
Vector4 Material::GetVector(std::string_view name) const {
    const ShaderProperty* property = m_Shader->Source().FindProperty(name);
    return ValueOr(name, property != nullptr ? property->initial : Vector4(0.0f));
}

Matrix4 Material::GetMatrix(std::string_view name) const {
    return ValueOr(name, Matrix4(1.0f));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    return ValueOr(name, TextureSlot()).texture;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    return ValueOr(name, TextureSlot()).scale;
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    return ValueOr(name, TextureSlot()).offset;
}

// A slot is replaced whole, so each of these three setters reads back the two parts that it does
// not change. Texture and tiling can therefore be set in either order.
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Set(name, TextureSlot{std::move(texture), GetTextureScale(name), GetTextureOffset(name)});
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    Set(name, TextureSlot{GetTexture(name), scale, GetTextureOffset(name)});
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    Set(name, TextureSlot{GetTexture(name), GetTextureScale(name), offset});
}

void Material::Set(std::string_view name, Value value) {
    const auto found = m_Values.find(name);
    // Setting an equal value keeps the snapshots, so repeating it each frame does not rebuild
    // them. Textures compare by pointer.
    if (found == m_Values.end() || found->second != value) {
        m_Values.insert_or_assign(std::string(name), std::move(value));
        m_State = nullptr;
        m_OpaqueState = nullptr;
    }
}

void Material::SetKeyword(std::string_view keyword, bool isOn) {
    if (isOn) {
        m_Keywords.emplace(keyword);
    } else {
        m_Keywords.erase(std::string(keyword));
    }
    m_State = nullptr;
    m_OpaqueState = nullptr;
}

// Returns a reference to the member itself, which the next change sets to null. Whoever keeps the
// snapshot must copy the pointer.
const std::shared_ptr<const MaterialState>& Material::State() const {
    if (m_State) {
        return m_State;
    }
    const ShaderSource& source = m_Shader->Source();
    MaterialState state;
    state.shader = m_Shader;
    state.sourceBlend = Resolve(source.sourceBlend);
    state.destinationBlend = Resolve(source.destinationBlend);
    for (size_t i = 0; i < source.keywords.size(); ++i) {
        // A keyword's bit is its place in the shader's list: with the first and third of three on,
        // the mask is 5. Keywords that the shader does not list have no effect.
        state.keywordMask |= HasKeyword(source.keywords[i]) ? 1U << i : 0U;
    }
    for (const ShaderProperty& property : source.properties) {
        AddToState(state, property);
    }
    // The copy has to be taken before the state is moved from below. Where the shader does not
    // qualify, the opaque snapshot is still null, because it is always cleared along with the
    // other.
    if (m_Shader->KeepsOpaqueTexelsOpaque(state)) {
        MaterialState opaque = state;
        opaque.destinationBlend = BlendMode::Zero;
        m_OpaqueState = std::make_shared<const MaterialState>(std::move(opaque));
    }
    m_State = std::make_shared<const MaterialState>(std::move(state));
    return m_State;
}

const std::shared_ptr<const MaterialState>& Material::OpaqueState() const {
    // Called for its side effect: it fills in the opaque snapshot if a change has dropped it.
    State();
    return m_OpaqueState;
}

// A texture adds one entry to the textures, even when null, and one value for its scale and
// offset; a matrix adds four values, one a column; the rest add one. A texture, a colour and a
// matrix thus make six values, and an unset property still takes its place, so later ones do not
// shift.
void Material::AddToState(MaterialState& state, const ShaderProperty& property) const {
    if (property.kind == eKind::Texture) {
        const TextureSlot slot = ValueOr(property.name, TextureSlot());
        state.textures.push_back(slot.texture);
        state.values.emplace_back(slot.scale, slot.offset);
    } else if (property.kind == eKind::Matrix) {
        const Matrix4 matrix = GetMatrix(property.name);
        state.values.insert(state.values.end(), {matrix[0], matrix[1], matrix[2], matrix[3]});
    } else {
        state.values.push_back(ValueOr(property.name, property.initial));
    }
}

BlendMode Material::Resolve(const ShaderSource::BlendFactor& factor) const {
    if (factor.property.empty()) {
        return factor.mode;
    }
    // The factor comes from a property's number, rounded and then clamped so that the cast stays
    // within the range of the modes: -3 becomes 0. As the number is an ordinary value, changing it
    // drops the snapshot and the factor is resolved again.
    const int number = Math::RoundToInt(GetFloat(factor.property));
    return static_cast<BlendMode>(Math::Clamp(number, 0, static_cast<int>(BlendMode::OneMinusSrcAlpha)));
}

void FieldCodec<std::shared_ptr<Material>>::Read(std::shared_ptr<Material>& material, const FieldSource& source) {
    // An element without text describes the material in its attributes, and each read of it makes
    // a new one. Anything else is read as an asset, and the cast gives null if that is not a
    // material.
    if (source.Element() != nullptr && source.Text().empty()) {
        AssetLibrary* library = source.Context() != nullptr ? source.Context()->library : nullptr;
        material = Material::FromXml(*source.Element(), OrMainLibrary(library));
    } else {
        material = std::dynamic_pointer_cast<Material>(source.ReadAsset(AssetKind::Of<Material>()));
    }
}
