#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Renderer;

/// A tintable layer of what a bowl holds. Its renderer's material takes the three-colour tint when its shader has one.
class MixtureLayer : public Component {
public:
    void Describe(Fields& fields) override;

    /// Opaque white when there is nothing to read it from.
    [[nodiscard]] Color Tint() const;
    void SetTint(const Color& color);
    /// Looked up when first needed: a sprite may add its renderer after this layer is created.
    [[nodiscard]] Renderer* GetRenderer() const;

    bool m_CanTintChange = true;
    /// Above 0 the mix colour is lightened by it, otherwise darkened by its size.
    float m_LightnessAmount = 0.0f;
    float m_RotationScale = 1.0f;
    std::string m_ID;

protected:
    void OnCreate() override;

private:
    mutable Ref<Renderer> m_Renderer;
};
