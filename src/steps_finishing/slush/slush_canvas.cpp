/*
 * Maps world points on a slush glass to pixels of its paint texture, and hands the material the
 * height at which the paint is clipped.
 */
#include "steps_finishing/slush/slush_canvas.h"

#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

#include <cmath>

void SlushCanvas::Describe(Fields& fields) {
    Canvas::Describe(fields);
    fields.Add("m_Collider2D", m_Collider2D, Required);
    fields.Add("m_ScreenPosition", m_ScreenPosition);
}

// Without a texture, or for a point outside the collider, the result is (0, 0) with
// isInsideTexture false. That is also a valid pixel, so callers have to check the flag.
Vector2 SlushCanvas::ToTexturePosition(Vector3 targetPosition, bool& isInsideTexture) {
    isInsideTexture = false;
    m_TexturePosition = Vector3{0.0f};
    const Renderer* renderer = GetRenderer();
    const std::shared_ptr<RenderTexture>& texture = CanvasTexture();
    if (!texture || !m_Collider2D->Contains(Vector2(targetPosition))) {
        return Vector2(m_TexturePosition);
    }
    isInsideTexture = true;
    const Bounds bounds = renderer->WorldBounds();
    // The collider decides what counts as inside, but the fraction is taken from the renderer's
    // bounds, hence the clamp where the two differ. With bounds starting at x = 2 and 4 wide, x =
    // 3 gives u = 0.25, which is pixel 64 of a 256 wide texture at scale 1. A flat axis gives 0
    // instead of a division by zero.
    const float u = bounds.size.x > 0.0f ? Math::Clamp01((targetPosition.x - bounds.Min().x) / bounds.size.x) : 0.0f;
    const float v = bounds.size.y > 0.0f ? Math::Clamp01((targetPosition.y - bounds.Min().y) / bounds.size.y) : 0.0f;
    Vector2 scale{1.0f};
    if (const std::shared_ptr<Material>& material = renderer->SharedMaterial()) {
        scale = material->GetTextureScale(Material::MAIN_TEXTURE);
    }
    m_TexturePosition = {std::floor(u * static_cast<float>(texture->Width()) * scale.x),
                         std::floor(v * static_cast<float>(texture->Height()) * scale.y), 0.0f};
    return Vector2(m_TexturePosition);
}

void SlushCanvas::SetClippingTopPosition(float position) {
    Renderer* renderer = GetRenderer();
    if (!renderer->SharedMaterial()) {
        return;
    }
    Material* material = renderer->OwnMaterial();
    // Materials without this property are left as they are.
    if (material != nullptr && material->HasProperty("_PositionTop")) {
        material->SetFloat("_PositionTop", position);
    }
}
