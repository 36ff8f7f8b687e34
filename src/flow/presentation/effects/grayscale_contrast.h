#pragma once

#include "engine/render/camera.h"

class Material;
class Shader;

namespace OrvikStudios::Cameras::DebugTools::GrayscaleContrast {

/// Shows the picture in shades of grey, to judge whether things stand out by value alone.
class GrayscaleContrastEffect : public ImageEffect {
public:
    static constexpr std::string_view VALUE_CONTRAST_SHADER = "Orvik Studios/Value Contrast";

    void ProcessImage(RenderTexture& source, RenderTexture& destination) override;
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override { m_Material = nullptr; }

private:
    std::shared_ptr<Shader> m_Shader;
    std::shared_ptr<Material> m_Material;
};

/// Switches a last camera with that effect on and off.
namespace GrayscaleContrastRendering {

void Toggle();
void Activate();
void Deactivate();

} // namespace GrayscaleContrastRendering

} // namespace OrvikStudios::Cameras::DebugTools::GrayscaleContrast
