/*
 * Two components recolour the Renderer on their own object, once at start and again whenever their
 * public methods are called. One swaps in a ramp shader and its texture, the other writes a base
 * colour with a lighter and a darker shade derived from it. Both leave a renderer without a shared
 * material alone and make their changes through OwnMaterial.
 */
#include "activities_creative/coloring/color_setters.h"

#include "core/colors/color_extensions.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace {

constexpr std::string_view BASE_COLOR = "_BaseColor";
constexpr std::string_view HIGHLIGHT_COLOR = "_HighlightColor";
constexpr std::string_view OUTLINE_COLOR = "_OutlineColor";

} // namespace

void ColorRampSetter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_RampShaderName", m_RampShaderName);
    fields.Add("m_RampTexture", m_RampTexture, Required);
}

void ColorRampSetter::OnStart() {
    Component::OnStart();
    // The lookup has to come before the update, because SetColor compares the material's shader
    // with this one. If nothing is found, the material keeps its shader.
    m_RampShader = Shader::Find(m_RampShaderName);
    UpdateRendererColors();
}

void ColorRampSetter::UpdateRendererColors() {
    if (auto* renderer = GetComponent<Renderer>()) {
        SetColor(*renderer);
    }
}

void ColorRampSetter::SetColor(Renderer& renderer) {
    if (!renderer.SharedMaterial()) {
        return;
    }
    Material& material = *renderer.OwnMaterial();
    if (m_RampShader && material.GetShader() != m_RampShader) {
        material.SetShader(m_RampShader);
    }
    // Checked after the shader swap, since the shader decides which properties the material has.
    if (material.HasProperty(RAMP_TEXTURE_PROPERTY_NAME)) {
        material.SetTexture(RAMP_TEXTURE_PROPERTY_NAME, m_RampTexture);
    }
}

void GrayScaleColorSetter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_MainColor", m_MainColor);
    fields.Add("m_Intensity", m_Intensity);
    fields.Add("m_ShaderName", m_ShaderName);
    fields.Add("m_ApplyShader", m_ApplyShader);
}

void GrayScaleColorSetter::OnStart() {
    Component::OnStart();
    auto* renderer = GetComponent<Renderer>();
    if (m_ApplyShader && renderer != nullptr && renderer->SharedMaterial() && !m_ShaderName.empty()) {
        if (auto shader = Shader::Find(m_ShaderName)) {
            renderer->OwnMaterial()->SetShader(std::move(shader));
        }
    }
    // The colour goes on last, because ApplyColor chooses its branch by the properties of the
    // shader set above.
    SetMainColor(m_MainColor);
}

void GrayScaleColorSetter::SetMainColor(const Color& color) {
    // Stored even when there is no renderer, so MainColor() still reports the last colour asked
    // for.
    m_MainColor = color;
    if (auto* renderer = GetComponent<Renderer>()) {
        ApplyColor(*renderer, color);
    }
}

void GrayScaleColorSetter::ApplyColor(Renderer& renderer, const Color& color) const {
    if (!renderer.SharedMaterial()) {
        return;
    }
    // Only the base colour is tested, and it stands for the whole three-colour set. Other
    // materials get the plain main colour, and one with neither property stays unchanged.
    if (renderer.SharedMaterial()->HasProperty(BASE_COLOR)) {
        Material& material = *renderer.OwnMaterial();
        material.SetColor(BASE_COLOR, color);
        material.SetColor(HIGHLIGHT_COLOR, ColorExtensions::Lighten(color, m_Intensity));
        material.SetColor(OUTLINE_COLOR, ColorExtensions::Darken(color, m_Intensity));
    } else if (renderer.SharedMaterial()->HasProperty(Material::MAIN_COLOR)) {
        renderer.OwnMaterial()->SetMainColor(color);
    }
}
