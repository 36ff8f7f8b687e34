#pragma once

#include "engine/scene/component.h"

/// Tiles a square texture so that it is not stretched on an object that is not square.
class RendererRatioToUV : public Component {
public:
    void Describe(Fields& fields) override;

    void ApplyTiling();

protected:
    void OnCreate() override;

private:
    std::string m_TexturePropertyName = "_MainTex";
    bool m_UseScaleInsteadOfBounds = false;
};
