/*
 * Shows the ramp through a clone of the renderer's shared material, so that other users of that
 * material keep their look. Creation finds the renderer and then applies the texture. The first
 * call clones the material, later ones reuse the clone, and disabling puts the source material
 * back.
 */
#include "core/colors/dynamic_color_ramp.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

void DynamicColorRamp::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Resource", m_Resource);
    fields.Add("m_TexturePropertyName", m_TexturePropertyName);
    fields.Add("m_Renderer", m_Renderer);
}

std::shared_ptr<Texture> DynamicColorRamp::GetTexture() const {
    return m_Resource ? m_Resource->GetTexture() : nullptr;
}

void DynamicColorRamp::Initialize() {
    if (!m_Renderer) {
        m_Renderer = GetComponent<Renderer>();
    }
}

void DynamicColorRamp::UpdateMaterial() {
    if (IsEnabled() && m_Renderer && !m_TexturePropertyName.empty()) {
        // Without a resource the property is set to a null texture.
        SetMaterialTexture(*m_Renderer, m_TexturePropertyName, GetTexture());
    }
}

void DynamicColorRamp::SetMaterialTexture(Renderer& renderer, std::string_view propertyName,
                                          std::shared_ptr<Texture> texture) {
    // Cloning only once keeps the original in m_SourceMaterial; a second pass would record the
    // clone as the source.
    if (!m_NewMaterial && renderer.SharedMaterial()) {
        m_SourceMaterial = renderer.SharedMaterial();
        m_NewMaterial = m_SourceMaterial->Clone();
        renderer.SetSharedMaterial(m_NewMaterial);
    }
    if (m_NewMaterial && m_NewMaterial->HasProperty(propertyName)) {
        m_NewMaterial->SetTexture(propertyName, std::move(texture));
    }
}

void DynamicColorRamp::OnCreate() {
    Initialize();
    UpdateMaterial();
}

void DynamicColorRamp::OnDisable() {
    if (m_Renderer && m_SourceMaterial && m_Renderer->SharedMaterial() != m_SourceMaterial) {
        // The exchange empties m_SourceMaterial, so a second disable does nothing.
        m_Renderer->SetSharedMaterial(std::exchange(m_SourceMaterial, nullptr));
        m_NewMaterial = nullptr;
    }
}
