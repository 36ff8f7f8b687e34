/*
 * Wraps a texture in a sprite for an image, and gives grayscale images their style's material; a
 * null texture, style or material leaves the image as it was.
 */
#include "input_ui/canvas/elements/oui_image.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace OrvikStudios::OrvikUI {

void OUIImage::SetTexture(const std::shared_ptr<Texture>& texture) {
    if (texture) {
        SetSprite(Sprite::Of(texture, 1.0f));
    }
}

void OUIGrayscaleImage::SetStyle(const std::shared_ptr<OUIStyleResource>& style) {
    if (style && style->GrayscaleMaterial()) {
        SetSharedMaterial(style->GrayscaleMaterial());
    }
}

} // namespace OrvikStudios::OrvikUI
