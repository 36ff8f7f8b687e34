#pragma once

#include "core/colors/color_ramp_resource.h"
#include "engine/scene/component.h"

class Material;
class Renderer;

/// Puts a colour ramp on a copy of a renderer's material, and gives the original back when it is disabled.
class DynamicColorRamp : public Component {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<ColorRampResource>& Resource() const { return m_Resource; }
    std::shared_ptr<Texture> GetTexture() const;

    void Initialize();
    void UpdateMaterial();
    void SetMaterialTexture(Renderer& renderer, std::string_view propertyName, std::shared_ptr<Texture> texture);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    std::shared_ptr<ColorRampResource> m_Resource;
    std::string m_TexturePropertyName = "_RampTex";
    Ref<Renderer> m_Renderer;
    std::shared_ptr<Material> m_NewMaterial;
    std::shared_ptr<Material> m_SourceMaterial;
};
