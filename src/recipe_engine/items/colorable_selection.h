#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class ParticleEmitter;
class Renderer;
class Texture;

/// Gives renderers and particles the colour, or colour ramp, that the child chose.
class ColorableSelection : public Component {
public:
    using Renderers = std::vector<Ref<Renderer>>;

    // With no list of renderers, they colour its own.
    virtual void SetColor(const Color& color, const Renderers* colorables = nullptr);
    virtual void SetColor(const std::shared_ptr<Texture>& colorRampTexture, const Renderers* colorables = nullptr);

    [[nodiscard]] const Renderers& Colorables() const { return m_ColorableObjects; }

    void Describe(Fields& fields) override;

protected:
    Renderers m_ColorableObjects;
    std::vector<Ref<ParticleEmitter>> m_ParticleSystems;
    Color m_SelectedColor = Color::WHITE;
    std::shared_ptr<Texture> m_TextureColorRamp;
};
