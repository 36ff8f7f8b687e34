#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "input_ui/scene_ui/ui_toggle_button.h"

class Renderer;
class Shader;
class Texture;

/// Recolours its renderer through a colour ramp.
class ColorRampSetter : public Component {
public:
    static constexpr const char* DEFAULT_RAMP_SHADER_NAME = "Orvik Studios/Color Ramp";
    static constexpr std::string_view RAMP_TEXTURE_PROPERTY_NAME = "_RampTex";

    void UpdateRendererColors();
    void SetColor(Renderer& renderer);

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    std::string m_RampShaderName = DEFAULT_RAMP_SHADER_NAME;
    std::shared_ptr<Texture> m_RampTexture;
    std::shared_ptr<Shader> m_RampShader;
};

/// Tints a pale picture: the three-colour material takes the colour with a lighter highlight and a darker outline.
class GrayScaleColorSetter : public Component {
public:
    [[nodiscard]] const Color& MainColor() const { return m_MainColor; }
    void SetMainColor(const Color& color);
    void ApplyColor(Renderer& renderer, const Color& color) const;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    Color m_MainColor = Color::WHITE;
    float m_Intensity = 0.3f;
    std::string m_ShaderName;
    bool m_ApplyShader = false;
};

/// The toggle of the eraser pastille.
class EraserButton : public UIToggleButton {};
