/*
 * Turns the text of a shader file into declarations and code, and builds from them the GLSL of its
 * fragment stage. Parse hands the lines above "---" to ReadDeclaration one by one and keeps the
 * rest as code. FragmentGlsl later sets that code between a fixed head and library and a main that
 * calls its Shade(). Helpers throw plain runtime errors, to which Parse adds file and line.
 */
#include "engine/render/shader_source.h"

#include "engine/base/enum_names.h"
#include "engine/base/xml_element.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

namespace {

using eKind = ShaderProperty::eKind;

// A keyword's place in the list is its bit in a 32-bit mask, so a 33rd would have none.
constexpr size_t MAX_KEYWORDS = 32;
// Indexed by the number of a property's kind, so the order must follow eKind: Matrix is 3 and
// gives mat4.
constexpr std::array<std::string_view, 5> GLSL_TYPES = {"float", "vec4", "vec4", "mat4", "sampler2D"};

// Vertices arrive in world space, so that any number of objects can share one draw call.
constexpr std::string_view VERTEX_GLSL = R"(#version 300 es
layout(location = 0) in vec2 a_World;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
uniform mat3 u_WorldToClip;
uniform vec4 _MainTex_Tiling;
out vec2 v_World;
out vec2 v_Uv;
out vec2 v_MainUv;
out vec4 v_Color;
void main() {
    v_World = a_World;
    v_Uv = a_Uv;
    v_MainUv = a_Uv * _MainTex_Tiling.xy + _MainTex_Tiling.zw;
    v_Color = vec4(a_Color.rgb * a_Color.a, a_Color.a);
    gl_Position = vec4((u_WorldToClip * vec3(a_World, 1.0)).xy, 0.0, 1.0);
}
)";

// GLSL ES wants the version on the very first line, so all else is appended after this. It also
// gives floats no default precision in a fragment stage.
constexpr std::string_view FRAGMENT_HEAD = R"(#version 300 es
precision highp float;
in vec2 v_World;
in vec2 v_Uv;
in vec2 v_MainUv;
in vec4 v_Color;
out vec4 o_Color;
)";

// The bias keeps art of two pixels a unit on its sharp first level at the reference size.
constexpr std::string_view MAIN_TEXEL = R"(
vec4 MainTexel() { return texture(_MainTex, v_MainUv, -0.75); }
)";
// White, read off the vertex colour (never negative) rather than written as a constant: the software rasteriser's
// fast path draws a colour that comes from uniforms alone, as a grey style's highlight on a picture-less image does,
// as black on some machines.
constexpr std::string_view WHITE_MAIN_TEXEL = R"(
vec4 MainTexel() { return step(0.0, v_Color); }
)";
// Written as a constant where the shader has no uniform left to read, and tints by the vertex colour: the software
// rasteriser then fills plain rectangles, such as a backdrop's gradient, on its fast path, at a quarter of the cost.
constexpr std::string_view CONSTANT_WHITE_MAIN_TEXEL = R"(
vec4 MainTexel() { return vec4(1.0); }
)";
// Brightness divides out the premultiplied alpha, with a floor against clear texels. ThreeTone
// doubles it to run from 0 to 2: brightness 0.25 gives tone 0.5, halfway from dark to middle, and
// 0.75 gives 1.5, halfway from middle to light.
constexpr std::string_view FRAGMENT_LIBRARY = R"(vec2 Tiled(vec4 tiling) { return v_Uv * tiling.xy + tiling.zw; }
vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
vec4 Tinted(vec4 texel, vec4 color) { return texel * v_Color * Premultiplied(color); }
float Between(float value, float low, float high) { return step(low, value) * step(value, high); }
float Rise(float value, float width) { return clamp(value / max(width, 0.0001), 0.0, 1.0); }
float Brightness(vec4 texel) { return dot(texel.rgb, vec3(0.299, 0.587, 0.114)) / max(texel.a, 0.0001); }
vec4 ThreeTone(vec4 texel, vec4 dark, vec4 middle, vec4 light) {
    float tone = Brightness(texel) * 2.0;
    return Premultiplied(mix(mix(dark, middle, min(tone, 1.0)), light, max(tone - 1.0, 0.0))) * texel.a;
}
)";

constexpr std::string_view COLOR_MAIN = "void main() { o_Color = Shade(); }\n";
// A pixel that would stay all but invisible is outside the outline, so that soft edges do not widen a mask.
constexpr std::string_view OUTLINE_MAIN = R"(void main() {
    vec4 color = Shade();
    if (color.a < 0.02) {
        discard;
    }
    o_Color = color;
}
)";

template <class Enum>
Enum Named(const std::string& word) {
    const std::optional<Enum> value = ParseEnum<Enum>(word, true);
    if (!value) {
        throw std::runtime_error(fmt::format("unknown word \"{}\"", word));
    }
    return *value;
}

std::string NextWord(std::istream& line) {
    std::string word;
    line >> word;
    return word;
}

// The list arrives as one word, so commas without spaces part its numbers: "1,0.5,0,1". Too few
// are an error, more are ignored, and components past `count` stay 0.
Vector4 ReadNumbers(std::string text, int count) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers(text);
    Vector4 values(0.0f);
    for (int i = 0; i < count; ++i) {
        if (!(numbers >> values[i])) {
            throw std::runtime_error(fmt::format("expected {} number(s)", count));
        }
    }
    return values;
}

ShaderProperty ReadProperty(const std::string& kind, std::istream& line) {
    ShaderProperty property;
    property.kind = Named<eKind>(kind);
    property.name = NextWord(line);
    if (property.name.empty()) {
        throw std::runtime_error("the property has no name");
    }
    const std::string initial = NextWord(line);
    if (initial.empty()) {
        property.initial = Vector4(property.kind == eKind::Color ? 1.0f : 0.0f);
    } else if (property.kind == eKind::Texture) {
        property.blank = Named<eBlankTexture>(initial);
    } else {
        property.initial = ReadNumbers(initial, property.kind == eKind::Float ? 1 : Vector4::length());
    }
    return property;
}

ShaderSource::BlendFactor ReadBlendFactor(const ShaderSource& source, const std::string& word) {
    // Finds only properties declared above the blend line. A float property wins over a blend mode
    // of the same name, and the One beside it is then a mere filler.
    const ShaderProperty* property = source.FindProperty(word);
    if (property != nullptr && property->kind == eKind::Float) {
        return {BlendMode::One, word};
    }
    return {Named<BlendMode>(word), {}};
}

void ReadDeclaration(ShaderSource& source, std::istream& line) {
    const std::string word = NextWord(line);
    if (word.empty() || word.starts_with('#')) {
        return;
    }
    if (word == "shader") {
        std::getline(line >> std::ws, source.name);
    } else if (word == "keyword") {
        if (source.keywords.size() == MAX_KEYWORDS) {
            throw std::runtime_error("too many keywords");
        }
        source.keywords.push_back(NextWord(line));
    } else if (word == "opaque") {
        source.keepsOpaqueTexels = true;
    } else if (word == "blend") {
        source.sourceBlend = ReadBlendFactor(source, NextWord(line));
        source.destinationBlend = ReadBlendFactor(source, NextWord(line));
    } else {
        source.properties.push_back(ReadProperty(word, line));
    }
}

} // namespace

ShaderSource ShaderSource::Parse(std::string_view text, std::string file) {
    ShaderSource source;
    source.file = std::move(file);
    std::istringstream lines{std::string(text)};
    int lineNumber = 1;
    try {
        for (std::string line; std::getline(lines, line) && !line.starts_with("---"); ++lineNumber) {
            std::istringstream words(line);
            ReadDeclaration(source, words);
        }
        std::getline(lines, source.code, '\0');
        if (source.name.empty() || source.code.empty()) {
            throw std::runtime_error(R"(a shader needs a "shader" line, and code below a "---" line)");
        }
    } catch (const std::runtime_error& error) {
        throw ContentError(source.file, lineNumber, error.what());
    }
    source.firstCodeLine = lineNumber + 1;
    return source;
}

// Points into `properties`, so it holds only until that list grows or goes. Of two with one name,
// the first is found.
const ShaderProperty* ShaderSource::FindProperty(std::string_view propertyName) const {
    const auto found = std::ranges::find(properties, propertyName, &ShaderProperty::name);
    return found == properties.end() ? nullptr : &*found;
}

std::string_view ShaderSource::VertexGlsl() {
    return VERTEX_GLSL;
}

// A plain text search: `_MainTex_Tiling`, or a mention in a comment, counts as a read too. That
// errs towards false, which only costs the white texture shortcut.
bool ShaderSource::ReadsMainTextureOnlyByMainTexel() const {
    return code.find("_MainTex") == std::string::npos;
}

bool ShaderSource::ReadsOnlyVertexColor(ShaderShortcuts shortcuts) const {
    // A property counts even if the code never reads it. With `_MainTex` and `_Color` declared,
    // the answer can be true only when both shortcuts are on.
    const bool hasOtherValues = std::ranges::any_of(properties, [&](const ShaderProperty& property) {
        return property.name != "_MainTex" && !(shortcuts.isColorWhite && property.name == "_Color");
    });
    // Reading the main texture's own tiling or texels, it reads uniforms too.
    return shortcuts.isMainTextureWhite && !hasOtherValues && ReadsMainTextureOnlyByMainTexel() &&
           (code.find("Tinted(") != std::string::npos || code.find("v_Color") != std::string::npos);
}

// Shader::Program shares programs by this text, so whatever changes what is compiled must show in
// it or be added to ProgramKey().
std::string ShaderSource::FragmentGlsl(uint32_t keywordMask, bool outlinePass, ShaderShortcuts shortcuts) const {
    std::string glsl(FRAGMENT_HEAD);
    for (size_t i = 0; i < keywords.size(); ++i) {
        // Mask 5 defines keywords 0 and 2; bits past the last keyword do nothing.
        if ((keywordMask >> i & 1U) != 0) {
            glsl += fmt::format("#define {}\n", keywords[i]);
        }
    }
    for (const ShaderProperty& property : properties) {
        if (shortcuts.isColorWhite && property.name == "_Color") {
            // Keeps the name, so that the code compiles unchanged, and skips the uniform, which
            // would declare it twice.
            glsl += "const vec4 _Color = vec4(1.0);\n";
            continue;
        }
        glsl += fmt::format("uniform {} {};\n", GLSL_TYPES.at(static_cast<size_t>(property.kind)), property.name);
        if (property.kind == eKind::Texture) {
            glsl += fmt::format("uniform vec4 {}_Tiling;\n", property.name);
        }
    }
    // MainTexel() may sample `_MainTex` even in a shader that declares none. It needs no tiling
    // here, as the vertex stage has already worked that into v_MainUv.
    if (FindProperty("_MainTex") == nullptr) {
        glsl += "uniform sampler2D _MainTex;\n";
    }
    const std::string_view mainTexel = !shortcuts.isMainTextureWhite     ? MAIN_TEXEL
                                       : ReadsOnlyVertexColor(shortcuts) ? CONSTANT_WHITE_MAIN_TEXEL
                                                                         : WHITE_MAIN_TEXEL;
    // `#line` makes compiler messages count in the shader file's own lines. ProgramKey() cuts out
    // exactly this text, so its form must change in both places, or equal code at different lines
    // stops sharing a program.
    return fmt::format("{}{}{}#line {}\n{}\n{}", glsl, mainTexel, FRAGMENT_LIBRARY, firstCodeLine, code,
                       outlinePass ? OUTLINE_MAIN : COLOR_MAIN);
}
