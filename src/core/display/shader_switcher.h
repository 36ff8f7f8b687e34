#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Renderer;

/// Keeps a shader and a colour on its object and all below it, whatever materials they are given meanwhile.
class ShaderSwitcher : public Component {
public:
    void Describe(Fields& fields) override;

    std::string m_OriginalShaderName;
    std::string m_NewShaderName;
    Color m_MainColor = Color::WHITE;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void Switch();

    Ref<Renderer> m_Renderer;
};
