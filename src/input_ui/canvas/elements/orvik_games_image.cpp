/*
 * Registers a required image and a texture as scene fields, and offers a null-checked way to hand
 * a texture to an image; OUIImage itself ignores a null texture.
 */
#include "input_ui/canvas/elements/orvik_games_image.h"

#include "engine/scene/fields.h"
#include "input_ui/canvas/elements/oui_image.h"

namespace OrvikStudios::OrvikUI {

void OrvikGamesImage::SetTexture(OUIImage* image, const std::shared_ptr<Texture>& texture) {
    if (image) {
        image->SetTexture(texture);
    }
}

void OrvikGamesImage::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Image", m_Image, Required);
    fields.Add("m_Texture", m_Texture);
}

} // namespace OrvikStudios::OrvikUI
