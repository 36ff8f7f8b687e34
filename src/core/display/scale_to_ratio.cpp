/*
 * Corrects the local scale once at start from the main texture's size, and leaves it alone when
 * the renderer, material or texture is missing.
 */
#include "core/display/scale_to_ratio.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

void ScaleToRatio::OnStart() {
    const Renderer* renderer = GetComponent<Renderer>();
    const auto texture = renderer && renderer->SharedMaterial() ? renderer->SharedMaterial()->MainTexture() : nullptr;
    if (!texture) {
        return;
    }
    const Vector2 size = texture->Size();
    Vector3 scale = GetTransform().LocalScale();
    // A 200 by 100 texture on scales of 1 gives z = 0.5. A mesh already narrower along that axis
    // is left as it is.
    if (size.y < size.x && scale.z >= scale.x) {
        scale.z = scale.x * size.y / size.x;
    } else if (size.x < size.y && scale.x >= scale.z) {
        scale.x = scale.z * size.x / size.y;
    }
    GetTransform().SetLocalScale(scale);
}
