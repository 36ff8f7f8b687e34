/*
 * Applies the shader and colour to the object's whole tree at start, then checks each late update
 * whether they still hold and applies them again if not. Only the material of the object's own
 * renderer is checked; without that renderer, the switch at start is the only one.
 */
#include "core/display/shader_switcher.h"

#include "core/extensions/scene_object_extensions.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/fields.h"

void ShaderSwitcher::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_OriginalShaderName", m_OriginalShaderName);
    fields.Add("m_NewShaderName", m_NewShaderName);
    fields.Add("m_MainColor", m_MainColor);
}

void ShaderSwitcher::OnStart() {
    m_Renderer = GetComponent<Renderer>();
    Switch();
}

void ShaderSwitcher::OnLateUpdate() {
    const Material* material = m_Renderer ? m_Renderer->SharedMaterial().get() : nullptr;
    if (material && (material->GetShader()->Name() != m_NewShaderName || material->MainColor() != m_MainColor)) {
        Switch();
    }
}

void ShaderSwitcher::Switch() {
    // The shader changes only on materials that use the original one, but the colour goes to every
    // material with a main colour, whatever its shader.
    SceneObjectExtensions::ReplaceShader(Owner(), Shader::Find(m_OriginalShaderName), Shader::Find(m_NewShaderName));
    SceneObjectExtensions::ChangeShaderMainColor(Owner(), m_MainColor);
}
