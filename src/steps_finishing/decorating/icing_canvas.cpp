/*
 * Updates the icing's render texture through the base canvas, then applies the renderer's tiling
 * and gives the hint a texture with the material's main texture scale.
 */
#include "steps_finishing/decorating/icing_canvas.h"

#include "core/display/renderer_ratio_to_uv.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "steps_finishing/revealing/reveal_canvas_hint.h"

void IcingCanvas::UpdateCanvasRenderTexture() {
    RevealingCanvas::UpdateCanvasRenderTexture();
    Renderer* renderer = GetRenderer();
    if (auto* ratio = renderer->GetComponent<RendererRatioToUV>()) {
        ratio->ApplyTiling();
    }
    RevealCanvasHint* hint = Hint();
    const Material* material = renderer->SharedMaterial().get();
    if (hint != nullptr && material != nullptr) {
        std::shared_ptr<Texture> texture = CanvasTexture();
        // With no canvas texture the hint shows the one the shared material holds under
        // m_TexturePropertyName.
        if (!texture) {
            texture = material->GetTexture(m_TexturePropertyName);
        }
        hint->SetTexture(std::move(texture), material->GetTextureScale(MAIN_TEXTURE_PROPERTY_NAME));
    }
}
