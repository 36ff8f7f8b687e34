/*
 * Reads and writes a layer's colour through its renderer's material. Reading goes through the
 * shared material, while writing asks the renderer for its own. Without a renderer or a material,
 * a write does nothing.
 */
#include "cooking/bowls/contents/mixture_layer.h"

#include "core/colors/color_extensions.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

namespace {

constexpr std::string_view BASE_COLOR = "_BaseColor";
constexpr std::string_view HIGHLIGHT_COLOR = "_HighlightColor";
constexpr std::string_view OUTLINE_COLOR = "_OutlineColor";
constexpr float SHADE_AMOUNT = 0.2f;

} // namespace

void MixtureLayer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_CanTintChange", m_CanTintChange);
    fields.Add("m_LightnessAmount", m_LightnessAmount);
    fields.Add("m_RotationScale", m_RotationScale);
    fields.Add("m_ID", m_ID);
}

void MixtureLayer::OnCreate() {
    m_Renderer = GetComponent<Renderer>();
}

Renderer* MixtureLayer::GetRenderer() const {
    // A failed lookup is not remembered, so a later call tries again.
    if (!m_Renderer) {
        m_Renderer = GetComponent<Renderer>();
    }
    return m_Renderer.Get();
}

Color MixtureLayer::Tint() const {
    const Renderer* renderer = GetRenderer();
    // The conditional makes a temporary shared_ptr, which this const reference keeps alive until
    // the function returns.
    const std::shared_ptr<Material>& material = renderer != nullptr ? renderer->SharedMaterial() : nullptr;
    if (material == nullptr || !material->HasProperty(BASE_COLOR)) {
        return Color::WHITE;
    }
    return material->GetColor(BASE_COLOR);
}

void MixtureLayer::SetTint(const Color& color) {
    Renderer* renderer = GetRenderer();
    Material* material = renderer != nullptr ? renderer->OwnMaterial() : nullptr;
    if (material == nullptr) {
        return;
    }
    if (material->HasProperty(BASE_COLOR)) {
        // With the three-colour shader the main colour stays white and carries only the alpha. The
        // hue goes into the base colour, with a highlight and an outline shaded from it by 0.2
        // either way.
        material->SetColor(Material::MAIN_COLOR, Color(1.0f, 1.0f, 1.0f, color.a));
        material->SetColor(BASE_COLOR, color);
        material->SetColor(HIGHLIGHT_COLOR, ColorExtensions::Lighten(color, SHADE_AMOUNT));
        material->SetColor(OUTLINE_COLOR, ColorExtensions::Darken(color, SHADE_AMOUNT));
    } else if (material->HasProperty(Material::MAIN_COLOR)) {
        material->SetColor(Material::MAIN_COLOR, color);
    }
}
