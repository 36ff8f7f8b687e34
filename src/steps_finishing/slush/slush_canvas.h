#pragma once

#include "steps_finishing/drawing/canvas.h"

class Collider2D;

/// The canvas over a slush glass, painted by the slush's brush and clipped at the liquid top.
class SlushCanvas : public OrvikStudios::Drawing::Canvas {
public:
    void Describe(Fields& fields) override;

    /// The texture pixel under a world point, and whether the point is on the paintable area.
    Vector2 ToTexturePosition(Vector3 targetPosition, bool& isInsideTexture);
    void SetClippingTopPosition(float position);

private:
    Ref<Collider2D> m_Collider2D;
    Vector3 m_ScreenPosition{0.0f};
    Vector3 m_TexturePosition{0.0f};
};
