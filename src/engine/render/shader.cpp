#include "engine/render/shader.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/material_state.h"

namespace {

constexpr std::string_view DEFAULT_NAME = "Unlit/Transparent";
constexpr std::string_view DEFAULT_SOURCE = R"(shader Unlit/Transparent
texture _MainTex
color _Color
opaque
---
vec4 Shade() {
    return Tinted(MainTexel(), _Color);
}
)";

class ShaderCatalog {
public:
    ShaderCatalog() {
        Add(DEFAULT_SOURCE, "The default shader");
        for (const std::string& path : Assets::Library().List("Shaders")) {
            if (const AssetFile* file = Assets::Library().FindFile(path + ".shader")) {
                Guarded("Reading a shader", [&] { Add(file->Read(), file->path); });
            }
        }
    }

    std::shared_ptr<Shader> Find(std::string_view name) const {
        const auto found = m_ByName.find(name);
        return found != m_ByName.end() ? found->second : nullptr;
    }

private:
    void Add(std::string_view text, const std::string& file) {
        const auto shader = std::make_shared<Shader>(ShaderSource::Parse(text, file));
        if (!m_ByName.emplace(shader->Name(), shader).second) {
            Log::Error("{}: there is already a shader named \"{}\"", file, shader->Name());
        }
    }

    std::map<std::string, std::shared_ptr<Shader>, std::less<>> m_ByName;
};

/// Programs by what they are compiled from. Two shaders of different names may compile to the same program, and a
/// software driver keeps each program, and each of its variants for the states it is drawn in, at a megabyte or more.
/// A program lasts as long as one of its shaders does.
struct SharedPrograms {
    std::map<std::string, std::weak_ptr<GlProgram>, std::less<>> byText;
};

/// What a program is made of: its fragment stage, but for where its code lies in its file, which only its error
/// messages tell, and what its textures show while they are given none.
std::string ProgramKey(const ShaderSource& source, uint32_t keywordMask, bool outlinePass, ShaderShortcuts shortcuts) {
    std::string key = source.FragmentGlsl(keywordMask, outlinePass, shortcuts);
    const std::string lineMark = fmt::format("#line {}\n", source.firstCodeLine);
    if (const size_t at = key.find(lineMark); at != std::string::npos) {
        key.erase(at, lineMark.size());
    }
    for (const ShaderProperty& property : source.properties) {
        if (property.kind == ShaderProperty::eKind::Texture) {
            key += fmt::format("\n{} {}", property.name, static_cast<int>(property.blank));
        }
    }
    return key;
}

} // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    return PerApp<ShaderCatalog>::Get().Find(name);
}

std::shared_ptr<Shader> Shader::Default() {
    return Find(DEFAULT_NAME);
}

Shader::Shader(ShaderSource source) : m_Source(std::move(source)) {
    using eKind = ShaderProperty::eKind;
    size_t unit = 0;
    size_t value = 0;
    for (const ShaderProperty& property : m_Source.properties) {
        if (property.kind == eKind::Texture) {
            if (property.name == "_MainTex" && property.blank == eBlankTexture::White &&
                m_Source.ReadsMainTextureOnlyByMainTexel()) {
                m_MainTextureUnit = unit;
            }
            ++unit;
        }
        if (property.kind == eKind::Color && property.name == "_Color") {
            m_ColorValue = value;
        }
        value += property.kind == eKind::Matrix ? Matrix4::length() : 1;
    }
}

Shader::~Shader() = default;

const GlProgram& Shader::Program(uint32_t keywordMask, bool outlinePass, ShaderShortcuts shortcuts) {
    std::shared_ptr<GlProgram>& program = m_Programs[{keywordMask, outlinePass, shortcuts}];
    if (program) {
        return *program;
    }
    std::weak_ptr<GlProgram>& shared =
        PerApp<SharedPrograms>::Get().byText[ProgramKey(m_Source, keywordMask, outlinePass, shortcuts)];
    program = shared.lock();
    if (!program) {
        program = std::make_shared<GlProgram>(m_Source, keywordMask, outlinePass, shortcuts);
        shared = program;
    }
    return *program;
}

// Reading a blank texture and tinting by white are most of what a backdrop's gradient costs a software rasteriser
// for each pixel, and a tenth of what a sprite does.
ShaderShortcuts Shader::ShortcutsFor(const MaterialState& state, const Texture* mainTexture) const {
    ShaderShortcuts shortcuts;
    if (m_MainTextureUnit && mainTexture == nullptr && *m_MainTextureUnit < state.textures.size()) {
        shortcuts.isMainTextureWhite = state.textures[*m_MainTextureUnit] == nullptr;
    }
    if (m_ColorValue && *m_ColorValue < state.values.size()) {
        shortcuts.isColorWhite = state.values[*m_ColorValue] == Vector4(1.0f);
    }
    return shortcuts;
}

bool Shader::KeepsOpaqueTexelsOpaque(const MaterialState& state) const {
    if (!m_Source.keepsOpaqueTexels || state.sourceBlend != BlendMode::One ||
        state.destinationBlend != BlendMode::OneMinusSrcAlpha) {
        return false;
    }
    return !m_ColorValue || *m_ColorValue >= state.values.size() || state.values[*m_ColorValue].a >= 1.0f;
}

void ParseValue(std::string_view text, std::shared_ptr<Shader>& shader) {
    shader = Shader::Find(text);
    if (!shader && !text.empty()) {
        throw std::invalid_argument(fmt::format("there is no shader \"{}\"", text));
    }
}
